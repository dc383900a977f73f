// MissionResultView: creation, entering and leaving, the dressed model and
// the four part pictures.
#include "Story/MissionResultView.h"

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Pets/PetManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TextureCache.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace {
constexpr const char* kMusic = "sounds/bg/score.mp3";
constexpr const char* kModelPicture = "model.png";
constexpr const char* kPartStencil = "ui_public/grade/part_bg.png";
constexpr const char* kLegPicture = "res-normal/dress/Leg_R2.png";
constexpr const char* kSocksFormat = "res-normal/dress/props/socks/%d_2.png";
constexpr const char* kShoesFormat = "res-normal/dress/props/shoes/%d_2.png";
const engine::Vec2 kSocksAt(71, 146);
const engine::Vec2 kShoesAt(80, 120);
const engine::Vec2 kLegAt(20, 80);
// Where the capture sits in the clip of parts 1 to 3.
const engine::Vec2 kPartOffsets[] = {{-30, -320}, {-30, -212}, {79, -38}};
constexpr float kModelScale = 1.2f;
// The wait between the end of the transition and cutting the part pictures, in seconds.
constexpr float kCutDelay = 0.1f;
constexpr int kPanelPet = 703;
}  // namespace

MissionResultView* MissionResultView::show(engine::Node* node, int stageId, bool pushed) {
    if (!node) {
        engine::log("MissionResultView: no node to show stage %d's result in", stageId);
        return nullptr;
    }
    // The play is recorded and granted inside create, before the screen is added to the node. A
    // second call for the same play would grant it again, so call this once per play.
    MissionResultView* view = create(stageId, pushed);
    if (!view) {
        engine::log("MissionResultView: stage %d's result cannot be shown", stageId);
        return nullptr;
    }
    node->addChild(view, kZOrder);
    return view;
}

engine::Scene* MissionResultView::scene(int stageId, bool pushed) {
    engine::Scene* scene = ClickEffectScene::create();
    if (MissionResultView* view = create(stageId, pushed)) scene->addChild(view);
    return scene;
}

// Until init succeeds the view is not in the autorelease pool, so a failed one is deleted
// directly. A successful one must be added to a parent or retained, or the pool frees it.
MissionResultView* MissionResultView::create(int stageId, bool pushed) {
    auto* view = new MissionResultView();
    if (view->init(stageId, pushed)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

MissionResultView::~MissionResultView() = default;

// The layout and the appraisal are checked before recordPlay, so a false result means nothing was
// stored. A new check that can fail belongs above that call too.
bool MissionResultView::init(int stageId, bool pushed) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("MissionResultView: %s cannot be loaded", kLayout);
        return false;
    }
    setName(kName);
    if (_timeline) _timeline->play("default", false);
    _stageId = stageId;
    _pushed = pushed;
    _appraise = StoryManager::getInstance()->getAppraiseResult(stageId);
    if (!_appraise) {
        // A stage without an appraisal (a story-only one) has no result to show.
        engine::log("MissionResultView: stage %d has no appraisal; no result", stageId);
        return false;
    }
    recordPlay();
    // Paired with popNodeNeedAdapt in onExit.
    if (engine::Node* bar = find("Panel_progress_bar")) AdaptScreenManager::getInstance()->pushNodeNeedAdapt(bar);
    return true;
}

engine::Node* MissionResultView::find(const std::string& name) const {
    return _rootNode ? _rootNode->findByName(name) : nullptr;
}

// Takes either kind of label and passes over a missing parent, a missing name or another type of
// node. Callers can therefore hand in the result of a lookup unchecked, as showShareBtn does.
void MissionResultView::setText(engine::Node* parent, const std::string& name, const std::string& text) const {
    engine::Node* node = parent ? parent->findByName(name) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
    else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) atlas->setString(text);
}

void MissionResultView::onEnter() {
    StudioLayer::onEnter();
    // Registered before the guide can be shown below, so the end of the guide step is not missed.
    // onExit takes the observer off again.
    engine::NotificationCenter::getInstance()->addObserver(this, &MissionResultView::noviveGuideNofication,
                                                           kGuideNotification);
    RXAdsManager::getInstance()->setBannerVisibility(false);
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    addModel();
    RXAdsManager::getInstance()->setBannerVisibility(false);
    // While the guide step is open the marks have to wait, so the bar and its number are set to
    // zero. noviveGuideNofication starts the marks later.
    if (!NoviceGuideManager::getInstance()->getFinishGuide(kGuideStep)) {
        NoviceGuideLayer::showNoviceGuide(getUILayer(), kGuideStep);
        engine::Node* bar = find("Panel_progress_bar");
        if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar ? bar->findByName("LoadingBar_1") : nullptr))
            loading->setPercent(0);
        setText(bar, "number", "0");
    }
    // The pet's panel appears from level 2 on.
    if (engine::Node* pet = find("Panel_pet")) pet->setVisible(PetManager::getInstance()->getPetLevel(kPanelPet) > 1);
}

// The marks start here only if the guide step is already finished. The part pictures are cut in
// both cases, so they do not depend on the guide.
void MissionResultView::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (NoviceGuideManager::getInstance()->getFinishGuide(kGuideStep)) startMarkAnimation();
    cutModelPicture();
}

// Takes back what init and onEnter registered under this pointer or its nodes, before the base
// class leaves.
void MissionResultView::onExit() {
    if (engine::Node* bar = find("Panel_progress_bar")) AdaptScreenManager::getInstance()->popNodeNeedAdapt(bar);
    engine::NotificationCenter::getInstance()->removeObserver(this, kGuideNotification);
    // A share answer arriving after the screen left must reach nothing.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
    StudioLayer::onExit();
}

// The notification can carry another object or another step; both are ignored, so only step 11
// starts the marks.
void MissionResultView::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (step && step->getId() == kGuideStep) startMarkAnimation();
}

// The test of _model keeps a second entry from adding a second figure. This one is a live model
// dressed from the stored outfit, unlike the part pictures, which are cut from a saved image.
void MissionResultView::addModel() {
    engine::Node* holder = find("model");
    if (!holder || _model) return;
    _model = Protagonist::create(SHOW_MODE_DISPLAY, true, true);
    if (!_model) {
        engine::log("MissionResultView: the model cannot be made");
        return;
    }
    holder->addChild(_model);
    _model->protagonistPlayAnimation("idle_1");
    // Half the holder's width and its lower edge.
    _model->setPosition(engine::Vec2(holder->getContentSize().width * 0.5f, 0));
    holder->setOpacity(0);
    _model->setScale(kModelScale);
    const ClothingRecord worn = RoleClothingManager::getInstance()->getClothingData();
    for (const auto& entry : worn) _model->dressUp(entry.second, false);
    _model->changeModelShadow("dress/shadow_2.png");
}

// The action belongs to this layer, so it goes with the layer if the screen is removed before the
// delay is over.
void MissionResultView::cutModelPicture() {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCutDelay), engine::CallFunc::create([this] { cutModelFourPartPicture(); })}));
}

namespace {
// The picture clipped by the part frame, centred in the part's "part_bg_8".
void addClipped(engine::Node* frame, engine::Node* picture, const engine::Vec2& at) {
    // Callers pass on whatever they found, null included. If the frame, the picture or the stencil
    // is missing, this part stays empty and the others are still made.
    engine::Sprite* stencil = engine::Sprite::create(kPartStencil);
    if (!frame || !picture || !stencil) {
        engine::log("MissionResultView: a part picture has no frame or stencil");
        return;
    }
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // Only stencil pixels with some opacity let the picture through, so it takes the shape of the
    // frame and not of its rectangle.
    clip->setAlphaThreshold(0);
    // The offset counts from the middle of the frame, where the clip is put. A y of -320 pushes
    // the capture down, so a higher region of it shows through the stencil.
    picture->setPosition(at);
    clip->addChild(picture);
    const engine::Size size = frame->getContentSize();
    clip->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    frame->addChild(clip);
}

// The inner frame has the same name in each slot, so the search must go through "part_1" to
// "part_4"; from the root the slots could not be told apart.
engine::Node* partFrame(engine::Node* root, int part) {
    engine::Node* panel = root ? root->findByName("part_panel") : nullptr;
    engine::Node* slot = panel ? panel->findByName(engine::formatString("part_%d", part)) : nullptr;
    return slot ? slot->findByName("part_bg_8") : nullptr;
}
}  // namespace

// Parts 1 to 3 show different regions of one capture. Part 4 is put together from a leg picture
// with the worn sock and shoe on it.
void MissionResultView::cutModelFourPartPicture() {
    const std::string capture = engine::FileUtils::getInstance()->getWritablePath() + kModelPicture;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (int part = 1; part <= 3; ++part) {
        // The confirmation rewrites the file each time: the cached picture is stale.
        cache->removeTextureForKey(capture);
        engine::Sprite* picture = engine::Sprite::create(capture);
        if (!picture) engine::log("MissionResultView: %s cannot be read", capture.c_str());
        addClipped(partFrame(_rootNode, part), picture, kPartOffsets[part - 1]);
    }
    RoleClothingManager* record = RoleClothingManager::getInstance();
    // The last two digits of the prop id name the picture: an id ending in 12 loads "12_2.png". A
    // remainder of 0 means no picture is added.
    const int shoes = record->getClothingPropId(SORT_SHOES) % 100;
    const int socks = record->getClothingPropId(SORT_SOCKS) % 100;
    engine::Sprite* leg = engine::Sprite::create(kLegPicture);
    if (leg && socks > 0) {
        if (engine::Sprite* sock = engine::Sprite::create(engine::formatString(kSocksFormat, socks))) {
            // Placed in the leg's own coordinates. As a child the sock moves with the leg and is
            // clipped with it.
            sock->setPosition(kSocksAt);
            leg->addChild(sock);
        }
    }
    // Added after the sock, so the shoe is drawn over it where they overlap.
    if (leg && shoes > 0) {
        if (engine::Sprite* shoe = engine::Sprite::create(engine::formatString(kShoesFormat, shoes))) {
            shoe->setPosition(kShoesAt);
            leg->addChild(shoe);
        }
    }
    // A leg picture that failed to load arrives here as null and is logged by addClipped.
    addClipped(partFrame(_rootNode, 4), leg, kLegAt);
}
