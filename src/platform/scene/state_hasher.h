// FNV-1a hash of simulation state, for comparing runs bit for bit.
#pragma once

#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace platform {

// Every Add overload funnels into AddBytes, which folds the value byte by byte into one running
// hash, so the result depends on the order and widths of the calls.
class StateHasher {
  public:
    void AddBytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            hash_ ^= p[i];
            hash_ *= 1099511628211ull;
        }
    }
    // The narrower integers and bool are widened to this overload, so an int 1 and a true add the
    // same eight bytes.
    void Add(std::int64_t v) { AddBytes(&v, sizeof v); }
    void Add(int v) { Add(static_cast<std::int64_t>(v)); }
    void Add(std::uint32_t v) { Add(static_cast<std::int64_t>(v)); }
    void Add(bool v) { Add(static_cast<std::int64_t>(v)); }
    void Add(std::uint64_t v) { AddBytes(&v, sizeof v); }
    void Add(double v) {
        if (v == 0.0) v = 0.0;  // fold -0
        AddBytes(&v, sizeof v);
    }
    void Add(float v) {
        if (v == 0.0f) v = 0.0f;  // fold -0
        AddBytes(&v, sizeof v);
    }
    void Add(const glm::vec3& v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const glm::quat& q) { Add(q.w), Add(q.x), Add(q.y), Add(q.z); }
    void Add(std::string_view s) {
        // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
        Add(static_cast<std::int64_t>(s.size()));
        AddBytes(s.data(), s.size());
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace platform
