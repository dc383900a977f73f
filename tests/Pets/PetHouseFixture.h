// Fixture for the pet house and the pet chooser on their shipped layouts and
// skeletons, over the pet popup's fixture tables (PetPopupFixture.h).
#pragma once

#include <string>

#include "Pets/PetPopupFixture.h"
#include "Pets/PetScene.h"
#include "platform/core/Clock.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/CheckBox.h"

namespace pettest {

class PetHouseTest : public PetPopupTest {
protected:
    void TearDown() override {
        house = nullptr;
        PetPopupTest::TearDown();
    }

    // The house on the test's scene, entered, its "in" clip played out.
    PetScene* openHouse(bool pushed = false, int pet = 0) {
        house = PetScene::create(pushed, pet);
        EXPECT_NE(house.get(), nullptr);
        if (house) scene->addChild(house.get());
        step(40);
        return house.get();
    }
    engine::Node* houseNode(const std::string& name) const { return house->getRootNode()->findByName(name); }
    engine::Node* boxMark(int pet, const char* mark) const {
        engine::Node* box = house->getPetBox(pet);
        return box ? box->findByName(mark) : nullptr;
    }
    // Which of the box's marks show, in the order shade, state, gift, travel.
    std::string marks(int pet) const {
        std::string out;
        for (const char* mark : {"shade", "state", "gift", "travel"})
            if (shown(boxMark(pet, mark))) out += std::string(out.empty() ? "" : " ") + mark;
        return out;
    }
    engine::Node* bubble(int pet) const {
        PetScene::Skeleton* skeleton = house->getPet(pet);
        return skeleton ? skeleton->getChildByName(PetScene::kBubbleName) : nullptr;
    }
    static std::string trackOf(PetScene::Skeleton* skeleton, int track) {
        engine::skeleton::TrackEntry* entry = skeleton ? skeleton->getCurrent(track) : nullptr;
        return entry ? entry->getAnimationName() : "";
    }
    engine::RefPtr<PetScene> house;
};

}  // namespace pettest
