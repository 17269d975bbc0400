// Whether a hero is AI-driven.
#pragma once

class IHeroAI {
  public:
    virtual ~IHeroAI() = default;

    /// True when the AI drives the hero rather than the local player. Silent.
    virtual bool AI() const = 0;
    virtual void SetAI(bool ai) = 0;
};
