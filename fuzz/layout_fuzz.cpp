// The layout file reader and its timeline: any bytes give a node tree or
// null (with a log line), and a timeline or null, never a crash. A tree that
// loads survives the layout pass at two sizes; a timeline that loads plays
// each of its clips on it, staying inside the clip's frames.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutPass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Node* root = engine::LayoutLoader::createNodeFromText(text, "fuzz input");
    engine::RefPtr<engine::Node> held(root ? root : engine::Node::create());
    if (root) {
        root->setContentSize(engine::Size(640, 960));
        engine::ui::doLayout(root);
        root->setContentSize(engine::Size(1080, 1920));
        engine::ui::doLayout(root);
    }
    engine::ActionTimeline* timeline = engine::LayoutLoader::createTimelineFromText(text, "fuzz input");
    if (timeline) {
        engine::RefPtr<engine::ActionTimeline> keep(timeline);
        timeline->startWithTarget(held.get());
        int passes = 0;
        timeline->setLastFrameCallFunc([&passes] { ++passes; });
        for (const engine::TimelineClip& clip : timeline->getData().clips) {
            timeline->play(clip.name, true);
            for (int i = 0; i < 40; ++i) {
                timeline->step(1.0f / 60.0f);
                const int frame = timeline->getCurrentFrame();
                if (frame < clip.start || frame > clip.end) std::abort();
            }
        }
        timeline->play("no such clip", false);
        timeline->step(1.0f / 60.0f);
        timeline->stop();
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
