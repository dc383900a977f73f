/*
 * Notes each lifecycle call around the Base call: after it on the way in, before it on the way
 * out, so a note on exit precedes whatever Base does.
 */
#include "support/EngineFixture.h"

namespace testsupport {

template <class Base>
Recording<Base>* Recording<Base>::create(const std::string& name, std::vector<std::string>* journal) {
    auto* recording = new Recording();
    recording->init();
    recording->setName(name);
    recording->_journal = journal;
    recording->autorelease();
    return recording;
}

// Base is still whole here, so note() can read the name; the journal must outlive the node.
template <class Base>
Recording<Base>::~Recording() { note("destroyed"); }

template <class Base>
void Recording<Base>::onEnter() { Base::onEnter(); note("enter"); }

template <class Base>
void Recording<Base>::onEnterTransitionDidFinish() { Base::onEnterTransitionDidFinish(); note("enterDidFinish"); }

template <class Base>
void Recording<Base>::onExitTransitionDidStart() { note("exitDidStart"); Base::onExitTransitionDidStart(); }

template <class Base>
void Recording<Base>::onExit() { note("exit"); Base::onExit(); }

template <class Base>
void Recording<Base>::cleanup() { note("cleanup"); Base::cleanup(); }

// Another Base needs its own line here and an extern one in the header.
template class Recording<engine::Node>;
template class Recording<engine::Scene>;

}  // namespace testsupport
