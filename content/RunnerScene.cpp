/*
 * Assembles the delivery run: the templates it spawns from, its progress bar and the scene itself.
 * Registration has to come before the scene is built, because the scene looks up the snakes and
 * the end window by path and hands them to the course controller. The scene builder creates
 * objects in the order in which they must start, then fills in links to objects that were made
 * later. The camera follows the flyer and carries the GUI along, while the course, the background
 * and the flyer's limits stay outside it.
 */
#include "content/RunnerScene.h"

#include <string>

#include "content/CrosspromoContent.h"
#include "delivery/CharacterConfig.h"
#include "delivery/ClientName.h"
#include "delivery/GnashlingController.h"
#include "delivery/IdNames.h"
#include "delivery/ParallaxController.h"
#include "delivery/ZumbelFlowerChunkGenerator.h"
#include "delivery/PathFormat.h"
#include "delivery/RunnerCameraFollow.h"
#include "delivery/RunnerCharacterController.h"
#include "delivery/RunnerEndWindow.h"
#include "delivery/RunnerGameController.h"
#include "delivery/RunnerObstacle.h"
#include "delivery/RunnerObstacleController.h"
#include "delivery/RunnerPlayerCollisionDetector.h"
#include "delivery/RunnerPlayerController.h"
#include "delivery/RunnerProgressbar.h"
#include "delivery/ZindleName.h"
#include "delivery/ZumbelSnake.h"
#include "delivery/ZumbelSnakeDetector.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "media/Animator.h"
#include "media/ParticleSystem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "crosspromo/SmallIconButton.h"
#include "ui/BackButtonInstaller.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/LevelChangerButton.h"

namespace content {

namespace {

using core::ClientsId;
using core::GnashlingsId;
using core::ZindlesId;
using engine::GameObject;
using engine::Vector3;

// The course: edges at y ±5, the flyer between ±4.3; obstacles every 12 units from 8 up to
// the cool-down zone, at 6 units a second: about 23 s from start to the window.
constexpr float kWinDistance = 130;
// The snake's collider, body sprite and their offsets all derive from this value, so the picture
// and the hit area change together.
constexpr float kSnakeLength = 6;
// The widest screen shows about 23 units: five pieces of 6 in view, one joining, one spare.
constexpr int kBackgroundPieces = 7;
// Used both as the sprite's width and as the length given to the parallax controller. If the two
// differed, neighbouring pieces would overlap or leave gaps. Seven pieces make a strip of 42
// units.
constexpr float kBackgroundPieceWidth = 6;

// `pos` is local to the parent. Without a parent the object lands at the scene root, and `pos` is
// then its world position.
GameObject* MakeRunnerPart(const std::string& name, GameObject* parent = nullptr, Vector3 pos = {}) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(pos);
  return go;
}

kit::Sprite* RunnerSprite(GameObject* go, Vector3 scale = {1, 1, 1}) {
  auto* s = go->AddComponent<kit::Sprite>();
  s->scale = scale;
  return s;
}

// One list drives both the figure templates and the progress bar's icons, so a deliverer added
// here gets both.
const core::ZindlesId kRunnerDeliverers[] = {core::ZindlesId::Dorrit, core::ZindlesId::Quilla, core::ZindlesId::Brannock, core::ZindlesId::Vellin,
                                 core::ZindlesId::Oskett, core::ZindlesId::Mirri,  core::ZindlesId::Pavvo,    core::ZindlesId::Grumbel};
const core::ClientsId kRunnerClients[] = {core::ClientsId::Mamwell, core::ClientsId::Gnashlings, core::ClientsId::Padrick, core::ClientsId::Nessa,
                              core::ClientsId::Tolly};

// The animator and the figure's controller sit on the root, the sprite on a child. Drop names Fly
// as the state that follows it, so the figure returns to flying after a drop; Win names none. The
// triggers bear the same names as the states they lead to.
GameObject* BuildDeliverer(engine::Transform* parent, core::ZindlesId id) {
  GameObject* root = GameObject::Create("character" + delivery::IdName(id), parent);
  RunnerSprite(MakeRunnerPart("Body", root), {1.2f, 1.2f, 1});
  auto* animator = root->AddComponent<engine::Animator>();
  animator->AddState({"Fly", 1, true, ""});
  animator->AddState({"Drop", 0.5f, false, "Fly"});
  animator->AddState({"Win", 1, false, ""});
  animator->AddTriggerTransition("Drop", "Drop");
  animator->AddTriggerTransition("Win", "Win");
  auto* figure = root->AddComponent<delivery::RunnerCharacterController>();
  figure->_animator = animator;
  figure->_cakeboxWp = MakeRunnerPart("CakeboxPoint", root, {0, -0.8f, -0.1f});
  return root;
}

/// A snake whose tip is the object's origin; its body runs down from it (up when turned over).
GameObject* BuildSnake(engine::Transform* parent) {
  // Both snake templates give their object this one name, whichever path it came from, so a search
  // by name finds either kind.
  GameObject* root = GameObject::Create(kRunnerSnakeName, parent);
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->SetSize({1, kSnakeLength, 1});
  // Half the length down, at y -3, the box covers y -6 to 0. That keeps the tip at the origin:
  // whoever places the root places the tip, and turning the root over makes the body run up from
  // the same point.
  collider->SetCenter({0, -kSnakeLength / 2, 0});
  auto* obstacle = root->AddComponent<delivery::RunnerObstacle>();
  auto* snake = root->AddComponent<delivery::ZumbelSnake>();
  root->AddComponent<delivery::ZumbelSnakeDetector>();
  GameObject* body = MakeRunnerPart("Body", root, {0, -kSnakeLength / 2, 0});
  RunnerSprite(body, {1, kSnakeLength, 1});
  // Open and closed eyes share one spot, so just one pair may be active at a time. The snake
  // starts with its eyes closed.
  GameObject* open = MakeRunnerPart("EyesOpen", root, {0, -0.4f, -0.1f});
  RunnerSprite(open, {0.4f, 0.2f, 1});
  open->SetActive(false);
  GameObject* closed = MakeRunnerPart("EyesClosed", root, {0, -0.4f, -0.1f});
  RunnerSprite(closed, {0.4f, 0.2f, 1});
  snake->_eyesOpen = open;
  snake->_eyesClosed = closed;
  // The start position is read from the snake component rather than repeated here, so the picture
  // begins where the component expects it. The component must therefore be added before this line.
  GameObject* tongue = MakeRunnerPart("Tongue", root, snake->_tongueStartPos);
  RunnerSprite(tongue, {0.1f, 0.5f, 1});
  snake->_tongue = tongue;
  snake->_body = body;
  snake->_collider = collider;
  snake->_collisionEfect = MakeRunnerPart("CollisionEffect", root, {0, 0, -0.2f})->AddComponent<engine::ParticleSystem>();
  // The obstacle reaches the snake's behaviour through this link, though both sit on the same
  // object.
  obstacle->snakeAnim = snake;
  return root;
}

// The pivot and the light share y 2, the light slightly behind at z -0.05 against -0.1.
GameObject* BuildEndWindow(engine::Transform* parent) {
  GameObject* root = GameObject::Create("EndWindow", parent);
  RunnerSprite(root, {3, 4, 1});
  auto* window = root->AddComponent<delivery::RunnerEndWindow>();
  window->pivot = MakeRunnerPart("Pivot", root, {0, 2, -0.1f});
  GameObject* light = MakeRunnerPart("LightInWindow", root, {0, 2, -0.05f});
  RunnerSprite(light, {2, 2, 1});
  window->_lightInWindow = light;
  return root;
}

/// A strip of pieces that covers the widest view plus one piece; the meadow's pieces
/// carry flowers that re-roll each time a piece comes back.
delivery::ParallaxLayer BackgroundLayer(GameObject* parent, const std::string& name, float speedCoef, float y,
                                        bool flowers) {
  delivery::ParallaxLayer layer;
  layer.name = name;
  layer.speedCoef = speedCoef;
  for (int i = 0; i < kBackgroundPieces; ++i) {
    // The pieces all start stacked at x -100, far outside the 23 or so units in view. Only their
    // height is final here; the strip is not laid out at this point.
    GameObject* piece = MakeRunnerPart(name + "Chunk" + std::to_string(i), parent, {-100, y, 0});
    RunnerSprite(piece, {kBackgroundPieceWidth, 3, 1});
    if (flowers) {
      // Three flower spots at x 1, 3 and 5 spread evenly over a piece 6 wide. A change of the
      // piece width needs new offsets here.
      auto* generator = piece->AddComponent<delivery::ZumbelFlowerChunkGenerator>();
      for (int f = 0; f < 3; ++f)
        generator->flowers.emplace_back(MakeRunnerPart("Flower" + std::to_string(f), piece, {1.0f + 2.0f * f, 1.5f, -0.1f}));
    }
    delivery::ParallaxChunkData chunk;
    chunk._transform = piece;
    chunk.lenght = kBackgroundPieceWidth;
    layer.chunks.push_back(chunk);
  }
  return layer;
}

}  // namespace

// Deliverer icons hang under MovedIcon and travel with it; client icons hang under the bar itself
// and stay at its far end, x 8.5. The icons of each group lie on top of one another, each tagged
// with its id so that the bar can tell them apart. None is switched off here.
delivery::RunnerProgressbar* MakeRunnerProgressBar(GameObject* gui) {
  GameObject* go = MakeRunnerPart("ProgressBar", gui, {-4, 4.2f, 0});
  auto* bar = go->AddComponent<delivery::RunnerProgressbar>();
  auto* line = MakeRunnerPart("ProgressLine", go)->AddComponent<engine::SpriteRenderer>();
  line->size = {4, 0.3f};
  bar->_progressline = line;
  bar->_movedIcon = MakeRunnerPart("MovedIcon", go);
  for (core::ZindlesId id : kRunnerDeliverers) {
    GameObject* icon = MakeRunnerPart("ZindleIcon" + delivery::IdName(id), bar->_movedIcon.get());
    RunnerSprite(icon, {0.6f, 0.6f, 1});
    auto* name = icon->AddComponent<delivery::ZindleName>();
    name->_zindlesId = id;
    bar->_choosenZindle.emplace_back(name);
  }
  for (core::ClientsId id : kRunnerClients) {
    GameObject* icon = MakeRunnerPart("ClientIcon" + delivery::IdName(id), go, {8.5f, 0, 0});
    RunnerSprite(icon, {0.6f, 0.6f, 1});
    auto* name = icon->AddComponent<delivery::ClientName>();
    name->_clientsId = id;
    bar->_choosenClient.emplace_back(name);
    // The other clients are complete at this point. The gnashlings' icon goes on to get three
    // faces, one per colour, each carrying its own id.
    if (id != core::ClientsId::Gnashlings) continue;
    for (core::GnashlingsId face : {core::GnashlingsId::red, core::GnashlingsId::brown, core::GnashlingsId::blue}) {
      GameObject* f = MakeRunnerPart("Face" + delivery::IdName(face), icon);
      f->AddComponent<delivery::GnashlingController>()->_gnashlingId = face;
    }
  }
  return bar;
}

// The lambda copies `id`, because the builder may run long after the loop variable is gone. The
// path is made from the same id name as the figure's object name, so a figure can be found by its
// deliverer's id.
void RegisterRunnerContent() {
  for (core::ZindlesId id : kRunnerDeliverers)
    engine::Templates::Register(delivery::PathFormat(delivery::CharacterConfig::ResourcesPathFormat, delivery::IdName(id)),
                                engine::Template{"character" + delivery::IdName(id),
                                                 [id](engine::Transform* p) { return BuildDeliverer(p, id); }});
  // Both paths share one builder, so the two snakes have the same size, collider and parts.
  engine::Templates::Register(kRunnerSnakeAPath, engine::Template{"SnakeGreen", BuildSnake});
  engine::Templates::Register(kRunnerSnakeBPath, engine::Template{"SnakeStriped", BuildSnake});
  engine::Templates::Register(kRunnerEndWindowPath, engine::Template{"EndWindow", BuildEndWindow});
}

void BuildRunnerScene(engine::SceneBuilder& builder) {
  // Start order is creation order: the follower reads the visible width first, then the
  // controller sets the run up, then the bar shows its defaults.
  GameObject* cameraObject = MakeRunnerPart("RunnerCamera", nullptr, {0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u;
  // Half the visible height: the view covers y -5 to 5, the same edges at which the course's
  // pivots stand.
  camera->orthographicSize = 5;
  auto* follow = cameraObject->AddComponent<delivery::RunnerCameraFollow>();
  follow->camera = camera;
  follow->xMin = 0;

  GameObject* controllerObject = MakeRunnerPart(kRunnerControllerName);
  auto* controller = controllerObject->AddComponent<delivery::RunnerGameController>();

  // A child of the camera, so the GUI keeps its place on screen during the run. The camera stands
  // at z -10, so a local z of 10 puts the GUI at world z 0.
  GameObject* gui = MakeRunnerPart("GUI", cameraObject, {0, 0, 10});
  controller->progressBar = MakeRunnerProgressBar(gui);
  GameObject* smallIcon = MakeSmallIconButton(gui);
  smallIcon->transform().SetLocalPosition({-3.5f, 3.5f, -1});
  controller->_smallIconButton = smallIcon->GetComponent<plexa::SmallIconButton>();

  GameObject* parallaxObject = MakeRunnerPart("Parallax", nullptr, {0, 0, 20});
  auto* parallax = parallaxObject->AddComponent<delivery::ParallaxController>();
  parallax->backgroundCamera = camera;
  // Hills get a coefficient of 0.3 and the meadow 1.0, so the two move at different rates and give
  // depth. The layers hang under an object at z 20, behind the flyer at 0.
  parallax->backgroundConfig = {BackgroundLayer(parallaxObject, "Hills", 0.3f, 2, false),
                                BackgroundLayer(parallaxObject, "Meadow", 1.0f, -3.5f, true)};

  GameObject* flyer = MakeRunnerPart(kRunnerFlyerName, nullptr, {0, 0, 0});
  auto* player = flyer->AddComponent<delivery::RunnerPlayerController>();
  // At 6 units a second, obstacles 12 units apart come about every two seconds.
  player->movementSpeed = 6;
  player->gravity = 10;
  // The limits stand at the scene root and not under the flyer, or they would move with it. The
  // flyer's box is 1 high, so at 4.3 its edge reaches 4.8, just inside the screen edge at 5.
  player->topRestriction = MakeRunnerPart("TopRestriction", nullptr, {0, 4.3f, 0});
  player->bottomRestriction = MakeRunnerPart("BottomRestriction", nullptr, {0, -4.3f, 0});
  player->parallaxController = parallax;
  auto* trigger = flyer->AddComponent<engine::BoxCollider>();
  trigger->SetSize({1, 1, 1});
  trigger->isTrigger = true;
  flyer->AddComponent<delivery::RunnerPlayerCollisionDetector>()->playerController = player;
  // Set only now, because the follower has to be created first and the flyer did not exist then.
  follow->target = flyer;

  GameObject* courseObject = MakeRunnerPart("Obstacles");
  auto* course = courseObject->AddComponent<delivery::RunnerObstacleController>();
  // Found by path while the scene is being built, so RegisterRunnerContent must have run by then.
  course->obstaclePrefabs = {engine::Templates::Find(kRunnerSnakeAPath), engine::Templates::Find(kRunnerSnakeBPath)};
  course->window = engine::Templates::Find(kRunnerEndWindowPath);
  course->topPivot = MakeRunnerPart("TopPivot", courseObject, {0, 5, 0});
  course->bottomPivot = MakeRunnerPart("BottomPivot", courseObject, {0, -5, 0});
  course->distanceBetweenObstacles = 12;
  course->firstObstacleGenerationDistance = 8;
  // The flyer's box is 1 high, so the narrowest passage leaves 2 units to spare.
  course->minimumPassageWight = 3;
  course->cooldownZone = 12;

  GameObject* buttonUp = MakeRunnerPart(kRunnerButtonUpName, gui, {7, -3.5f, 0});
  buttonUp->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 1});
  buttonUp->AddComponent<kit::UIItem>();
  RunnerSprite(buttonUp, {2, 2, 1});

  GameObject* back = MakeRunnerPart("BackButton", gui, {-8, 4.2f, 0});
  back->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* backItem = back->AddComponent<kit::UIItem>();
  auto* backButton = back->AddComponent<ui::LevelChangerButton>();
  backButton->_levelId = core::LevelId::MainMenu;
  backButton->_withLoadScreen = true;

  // The controller was created early for the sake of start order; these links had to wait until
  // their targets existed.
  controller->player = player;
  controller->obstacleController = course;
  controller->cameraFollow = follow;
  // Must be one of the ids in kRunnerDeliverers, since figure templates are registered for those
  // alone.
  controller->_zindleId = core::ZindlesId::Oskett;
  controller->_cakeboxParent = MakeRunnerPart("CakeboxParent");
  controller->_buttonUp = buttonUp;
  controller->winDistance = kWinDistance;

  builder.AddInstaller(ui::CommonPopupInstaller::Install);
  // The container is available only when the installer runs, so the binding is made there. The
  // captured item is the on-screen back button, which ties the back key to the same button.
  builder.AddInstaller([backItem](di::Container& c) {
    ui::BackButtonInstaller backKey;
    backKey._backButton = backItem;
    backKey.InstallBindings(c);
  });
}

}  // namespace content
