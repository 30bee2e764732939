/*
 * Builds the settings popup, with link buttons on the left and scrolling credits on the right, and
 * registers it together with the three kinds of credits line. The credits get their lines from
 * pools, and each pool is filled from a line template found by path. Those templates must
 * therefore be registered before the popup is built. The popup component receives references to
 * the background, panel, links and close button, while scrolling is handled by components on the
 * credits object.
 */
#include "content/SettingsPopup.h"

#include <string>
#include <type_traits>

#include "content/PopupContent.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/ScrollableArea.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "crosspromo/AnotherAppsButton.h"
#include "crosspromo/Common/Social/Youtube/YoutubeOpenButton.h"
#include "crosspromo/PublisherButton.h"
#include "crosspromo/RotateIconLoad.h"
#include "services/AuthorsLabel.h"
#include "services/AuthorsScrollableArea.h"
#include "services/BaseFeedbackButon.h"
#include "services/PrivacyPolicyUrlButton.h"
#include "services/TermsOfUseUrlButton.h"
#include "ui/KitUniversalSprite.h"
#include "ui/PopupSettings.h"
#include "ui/PopupType.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using LabelType = services::AuthorsLabel::LabelType;

/// A link button of the settings column: a face, a caption and the button component B.
template <class B>
B* LinkButton(const std::string& name, Transform* parent, float y, const std::string& key) {
  // Buttons share x -4 and a width of 5, so the column spans x -6.5 to -1.5 and callers choose
  // just the height.
  GameObject* go = MakePopupObject(name, parent, {-4, y, 0});
  go->AddComponent<engine::BoxCollider>()->SetSize({5, 1, 1});
  go->AddComponent<kit::UIItem>();
  go->AddComponent<kit::Sprite>()->scale = {5, 1, 1};
  GameObject* caption = MakePopupText(name + "Caption", &go->transform(), {0, 0, -0.1f}, key, 0.4f);
  auto* button = go->AddComponent<B>();
  // Only buttons derived from the URL button base have `_tmp`. The check is made at compile time,
  // so the assignment is left out for a B without that member, which would otherwise not compile.
  if constexpr (std::is_base_of_v<services::Common::Network::Urls::AbstractOpenUrlButton, B>)
    button->_tmp = caption->GetComponent<kit::Label>();
  return button;
}

/// A credits line: categories largest, with a background; posts and names smaller.
GameObject* BuildCreditsLabel(Transform* parent, const char* name, float size, bool background) {
  // The text is aligned to the top and hangs down from the origin. The background is therefore
  // centred half a font size lower, at y -0.25 for size 0.5, and slightly behind the text. Without
  // a background, `_bg` is not set here.
  GameObject* go = MakePopupObject(name, parent);
  auto* label = go->AddComponent<kit::Label>();
  label->alignment = kit::TextAlignment::Top;
  label->fontSize = size;
  auto* line = go->AddComponent<services::AuthorsLabel>();
  line->_label = label;
  if (background) {
    GameObject* bg = MakePopupObject("Background", &go->transform(), {0, -size * 0.5f, 0.05f});
    line->_bg = bg->AddComponent<kit::SlicedSprite>();
  }
  return go;
}

/// The credits: a scrolling column of lines between two borders, right of the links.
void BuildCredits(Transform* parent) {
  // The borders, touch area and band are fixed under the credits object; only the content inside
  // the band is meant to move.
  GameObject* credits = MakePopupObject("Credits", parent, {3.5f, 0, 0});
  MakePopupText("CreditsTitle", &credits->transform(), {0, 3.3f, 0}, "Popup.Settings.Credits", 0.5f);
  Transform* upper = &MakePopupObject("CreditsUpperBorder", &credits->transform(), {0, 2.8f, 0})->transform();
  Transform* lower = &MakePopupObject("CreditsLowerBorder", &credits->transform(), {0, -3.5f, 0})->transform();
  // The touch area behind the lines drags them; it covers the visible band.
  GameObject* area = MakePopupObject("CreditsArea", &credits->transform(), {0, -0.35f, 0.2f});
  // Height and position follow from the borders: 2.8 down to -3.5 is 6.3 high with its middle at
  // -0.35. Move a border and both numbers must change too.
  area->AddComponent<engine::BoxCollider>()->SetSize({6, 6.3f, 1});
  auto* item = area->AddComponent<kit::UIItem>();
  // The scroll moves the content's local y from 0: the band holds it at the upper border.
  GameObject* band = MakePopupObject("CreditsBand", &credits->transform(), {0, 2.8f, 0});
  // The scroll moves this object, and the lines' parent sits inside it, so lines keep their own
  // local positions while the whole column travels.
  GameObject* content = MakePopupObject("CreditsContent", &band->transform());
  GameObject* labels = MakePopupObject("CreditsLabels", &content->transform());
  auto* scroll = credits->AddComponent<kit::ScrollableArea>();
  scroll->backgroundButton = item;
  scroll->contentContainer = content;
  scroll->scrollAxis = kit::ScrollAxis::Vertical;

  auto* column = credits->AddComponent<services::AuthorsScrollableArea>();
  column->_scrollableArea = scroll;
  column->_upperScrollBorder = upper;
  column->_lowerScrollBorder = lower;
  column->_labelsParent = &labels->transform();
  // `buffer` is a reference, so the loop sets up the column's own buffers and not copies of them.
  struct Pool {
    services::AuthorsScrollableArea::Buffer& buffer;
    const char* path;
    const char* root;
    int count;
  };
  for (const Pool& pool : {Pool{column->_categoryLabelBuffer, kCreditsCategoryLabelPath, "CategoryLabels", 3},
                           Pool{column->_postLabelBuffer, kCreditsPostLabelPath, "PostLabels", 12},
                           Pool{column->_membersLabelBuffer, kCreditsMembersLabelPath, "MembersLabels", 12}}) {
    // The prefab and the root are set before Rebuild, which gets nothing but a count and has to
    // find both in the buffer. The roots hang under the credits object, outside the scrolled
    // content.
    pool.buffer._originalPrefab = engine::Templates::Find(pool.path);
    pool.buffer._root = &MakePopupObject(pool.root, &credits->transform())->transform();
    pool.buffer.Rebuild(pool.count);
  }
  // A single closing line, so it is made directly under the lines' parent instead of coming from a
  // pool, and is handed to the column as an ending label.
  GameObject* thanks = MakePopupText("CreditsThanks", &labels->transform(), {}, "Popup.Settings.Thanks", 0.35f);
  column->_endingAdditionalLabels.emplace_back(thanks->GetComponent<kit::Label>());
}

GameObject* BuildSettingsPopup(Transform* parent) {
  GameObject* root = MakePopupObject("PopupSettings", parent);
  auto* popup = root->AddComponent<ui::PopupSettings>();
  popup->_settings._popupType = ui::PopupType::fullscreen;

  // At z 2 the background lies behind everything else in the popup. The sprite must exist before
  // the universal sprite that points to it.
  GameObject* bg = MakePopupObject("Background", &root->transform(), {0, 0, 2});
  auto* bgSprite = bg->AddComponent<kit::Sprite>();
  bgSprite->scale = {40, 40, 1};
  auto* universal = bg->AddComponent<ui::KitUniversalSprite>();
  universal->_sprite = bgSprite;
  popup->_mainBG.emplace_back(universal);

  // Links and credits share this panel, which the popup gets as one element. The background and
  // the close button stay outside it, directly under the root.
  GameObject* panel = MakePopupObject("Panel", &root->transform());
  popup->_elems.emplace_back(panel);
  Transform* links = &MakePopupObject("Links", &panel->transform())->transform();
  popup->_objects.emplace_back(&links->gameObject());
  // Heights fall in steps of 1.2 from 3 to -3, which leaves 0.2 between buttons 1 high. The
  // spinner takes the next step, -4.2, so a further link would need that place.
  LinkButton<services::PrivacyPolicyUrlButton>("PrivacyPolicyButton", links, 3, "Popup.Settings.PrivacyPolicy");
  LinkButton<services::TermsOfUseUrlButton>("TermsOfUseButton", links, 1.8f, "Popup.Settings.TermsOfUse");
  LinkButton<services::BaseFeedbackButon>("FeedbackButton", links, 0.6f, "Popup.Settings.Feedback");
  LinkButton<plexa::crosspromo::AnotherAppsButton>("OtherAppsButton", links, -0.6f, "Popup.Settings.OtherApps");
  LinkButton<plexa::crosspromo::PublisherButton>("PublisherButton", links, -1.8f, "Popup.Settings.Publisher");
  LinkButton<plexa::crosspromo::Common::Social::Youtube::YoutubeOpenButton>("VideoChannelButton", links, -3,
                                                                           "Popup.Settings.Video");
  // The loading icon beside the links, turning while the popup is open.
  GameObject* spinner = MakePopupObject("LoadingSpinner", links, {-4, -4.2f, -0.1f});
  spinner->AddComponent<kit::Sprite>()->scale = {0.6f, 0.6f, 1};
  spinner->AddComponent<plexa::crosspromo::RotateIconLoad>();

  BuildCredits(&panel->transform());
  popup->_closeButton = MakePopupCloseButton(&root->transform());
  // Replaces the position the button was created with; z -1 keeps it in front of the panel.
  popup->_closeButton->transform().SetLocalPosition({7.5f, 4, -1});
  return root;
}

}  // namespace

// A template's builder takes only a parent, so lambdas supply the name, font size and background
// for each kind of line. Sizes fall from 0.5 for categories to 0.4 for posts and 0.35 for members.
void RegisterSettingsPopup() {
  engine::Templates::Register(kCreditsCategoryLabelPath, engine::Template{"CategoryLabel", [](Transform* parent) {
                                                            return BuildCreditsLabel(parent, "CategoryLabel", 0.5f, true);
                                                          }});
  engine::Templates::Register(kCreditsPostLabelPath, engine::Template{"PostLabel", [](Transform* parent) {
                                                        return BuildCreditsLabel(parent, "PostLabel", 0.4f, false);
                                                      }});
  engine::Templates::Register(kCreditsMembersLabelPath, engine::Template{"MembersLabel", [](Transform* parent) {
                                                           return BuildCreditsLabel(parent, "MembersLabel", 0.35f, false);
                                                         }});
  engine::Templates::Register(kSettingsPopupPath, engine::Template{"PopupSettings", BuildSettingsPopup});
}

}  // namespace content
