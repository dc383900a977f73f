/*
 * Loads the layout and starts its clip; a failed load travels up as false from init, null from
 * create and, from scene(), a scene that holds no view.
 */
#include "DressUp/RoleSkillView.h"

#include "Popups/PopupLayout.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/layout/ActionTimeline.h"

engine::Scene* RoleSkillView::scene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (RoleSkillView* view = create()) scene->addChild(view);
    return scene;
}

RoleSkillView* RoleSkillView::create() {
    auto* view = new RoleSkillView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool RoleSkillView::init() {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    if (_timeline) _timeline->play("standby", false);
    return true;
}
