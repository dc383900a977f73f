// Shared set-up of the dress-up tests: the dressing fixtures as resources
// (tests/fixtures/dressing: a small clothes table, the character table, the
// test model "role/model" and its pictures), the item, character and worn-record
// managers rebuilt from them and the fresh stored settings, and helpers that
// read what a model's slot shows.
#pragma once

#include <string>

#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleManager.h"
#include "Items/PropManager.h"
#include "TessoFramework/DressingTestSupport.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"

namespace dressuptest {

class DressUpTest : public dressingtest::DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        tessoFramework::Localization::getInstance()->resetForTesting();
        engine::FileUtils::getInstance()->setSearchPaths({});
        PropManager::getInstance()->loadProps();
        RoleManager::getInstance()->resetForTesting();
        record()->resetForTesting();
    }
    void TearDown() override {
        record()->resetForTesting();
        engine::AutoreleasePool::instance().drain();
        DressingTest::TearDown();
    }
    static RoleClothingManager* record() { return RoleClothingManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    std::string plistPath() const { return tempDir() + CLOTH_DATA_PLIST; }

    // A process restart as far as the stores go: the settings reopened from
    // their file and the manager rebuilt from them.
    static void restart() {
        engine::UserDefault::destroyInstance();
        record()->resetForTesting();
    }

    // What a slot shows: "" when hidden (alpha 0), else the picture's name
    // below "dress/props/" (or the file name when it is elsewhere).
    static std::string shown(engine::skeleton::SkeletonAnimation* skeleton, const std::string& slotName) {
        engine::skeleton::Slot* slot = skeleton->findSlot(slotName);
        if (!slot) return "<no slot>";
        if (slot->getColor().a == 0) return "";
        auto* attachment = slot->getAttachment();
        if (!attachment || attachment->getType() != engine::skeleton::AttachmentType::Region) return "<no region>";
        const engine::Texture2D* texture =
            static_cast<engine::skeleton::RegionAttachment*>(attachment)->record.texture.get();
        if (!texture) return "<setup>";
        const std::string& path = texture->getPath();
        const size_t at = path.find("dress/props/");
        if (at != std::string::npos) return path.substr(at + 12);
        return path.substr(path.rfind('/') + 1);
    }
};

}  // namespace dressuptest
