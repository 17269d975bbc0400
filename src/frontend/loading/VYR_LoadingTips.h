// A loading tip: whenever enabled, one of `tips` (keys of the string table `tipsTable`),
// chosen uniformly at random, is shown in `tipsText`.
#pragma once

#include <string>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/localized_text.h"

namespace VYR::Frontend {

class VYR_LoadingTips : public platform::Component {
  public:
    platform::Ref<platform::ui::LocalizedText> tipsText;
    std::string tipsTable;
    std::vector<std::string> tips;

  protected:
    void OnEnable() override;
};

}  // namespace VYR::Frontend
