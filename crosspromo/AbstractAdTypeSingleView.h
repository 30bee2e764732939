#pragma once
#include "plexa/AdType.h"
#include "plexa/MediationNetwork.h"
#include "crosspromo/AbstractAdSingleView.h"

namespace plexa {

/// A view of one ad type: its show, hide and click go out with the type and the source.
class AbstractAdTypeSingleView : public AbstractAdSingleView {
 public:
  void Hide() override;
  /// args[0] is the source.
  void Show(const Args& args) override;
  void Click() override;
  virtual AdType _adType() const = 0;

 protected:
  MediationNetwork _mediationNetwork = MediationNetwork::Unknown;
};

}  // namespace plexa
