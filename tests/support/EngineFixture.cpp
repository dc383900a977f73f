#include "support/EngineFixture.h"

namespace testsupport {

#define RECORDING_METHODS(Class, Base)                                                        \
    Class::~Class() { note("destroyed"); }                                                    \
    void Class::onEnter() { Base::onEnter(); note("enter"); }                                 \
    void Class::onEnterTransitionDidFinish() { Base::onEnterTransitionDidFinish(); note("enterDidFinish"); } \
    void Class::onExitTransitionDidStart() { note("exitDidStart"); Base::onExitTransitionDidStart(); } \
    void Class::onExit() { note("exit"); Base::onExit(); }                                    \
    void Class::cleanup() { note("cleanup"); Base::cleanup(); }

RECORDING_METHODS(RecordingNode, engine::Node)
RECORDING_METHODS(RecordingScene, engine::Scene)

RecordingNode* RecordingNode::create(const std::string& name, std::vector<std::string>* journal) {
    auto* node = new RecordingNode();
    node->init();
    node->setName(name);
    node->_journal = journal;
    node->autorelease();
    return node;
}

RecordingScene* RecordingScene::create(const std::string& name, std::vector<std::string>* journal) {
    auto* scene = new RecordingScene();
    scene->init();
    scene->setName(name);
    scene->_journal = journal;
    scene->autorelease();
    return scene;
}

}  // namespace testsupport
