#pragma once
#include "factory/FactoryBaseButton.h"
#include "factory/FactoryFormsId.h"

namespace factory {

class FormsConfigHolder;

/// A form's button on the dough-form panel: its press gives the dough that form.
class FactoryChooseFormButton : public FactoryBaseButton {
 public:
  FactoryFormsId _form = FactoryFormsId::Car;

  void Inject(di::Container& c) override;
  bool IsAvailable() const override;

 protected:
  void Choose() override;

 private:
  // Without the catalogue every form counts as open, as the catalogue treats ids it lacks.
  const FormsConfigHolder* _formsConfig = nullptr;
};

}  // namespace factory
