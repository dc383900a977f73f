// The collection screens on the shipped layouts, with ten shipped clothes
// and a suit table of their own: kind 1 holds a five-part suit paying gold
// and a two-part suit paying diamonds only, kind 2 a suit without parts,
// kind 3 two one-part suits. The tab "all" lists eight of the clothes,
// "all_ornament" two, "bag" none. Owned counts are stored and read again as
// at a launch.
#pragma once

#include <fstream>
#include <map>
#include <string>

#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "platform/core/Ref.h"
#include "platform/storage/UserDefault.h"
#include "support/ClothesTableResources.h"
#include "support/ShippedScreenFixture.h"

namespace testsupport {

class CollectionTest : public ShippedScreenTest {
protected:
    static constexpr int kGoldSuit = 7001;     // kind 1: 101001, 104001, 105001, 107001, 108001; 2000 gold, 20 diamonds
    static constexpr int kDiamondSuit = 7002;  // kind 1: 101002, 102001; 0 gold, 30 diamonds
    static constexpr int kEmptySuit = 7003;    // kind 2: no parts; 100 gold
    static constexpr int kSmallSuitA = 7004;   // kind 3: 101003
    static constexpr int kSmallSuitB = 7005;   // kind 3: 101004
    static constexpr int kGoldSuitParts[5] = {101001, 104001, 105001, 107001, 108001};

    void SetUp() override {
        ShippedScreenTest::SetUp();
        useClothesTable(tempDir(), shippedRows());
        std::ofstream table(tempDir() + "resources/config/suit_config.csv", std::ios::trunc);
        table << "suit_id,name,name_res,kind_name,kind,gold,diamond,hair,dress,top,bottoms,coat,socks,shoes,bag,"
                 "headwear,earrings,necklace,bracelet,makeup,suit_full_res,suit_half_res,suit_kind_res,order,"
                 "suit_get,unlock_in_chapter\n"
                 "7001,3005001,,3100001,1,2000,20,101001,,104001,105001,,,107001,,108001,,,,,,,suit/kind_1.png,,3,1\n"
                 "7002,3005002,,3100001,1,0,30,101002,102001,,,,,,,,,,,,,,suit/kind_1.png,,3,1\n"
                 "7003,3005003,,3100002,2,100,5,,,,,,,,,,,,,,,,suit/kind_2.png,,3,1\n"
                 "7004,3005005,,3100003,3,500,5,101003,,,,,,,,,,,,,,,suit/kind_3.png,,3,1\n"
                 "7005,3005006,,3100003,3,500,5,101004,,,,,,,,,,,,,,,suit/kind_3.png,,3,1\n";
        table.close();
        // As the game searches: "csb/suit.csb" lies under "res-normal".
        engine::FileUtils::getInstance()->setSearchPaths({"res-normal"});
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
    }
    void TearDown() override {
        ShippedScreenTest::TearDown();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        engine::AutoreleasePool::instance().drain();
    }

    // The shipped rows of the fixture's clothes.
    static std::string shippedRows() {
        static const char* const kClothes[] = {"101001", "101002", "101003", "101004", "102001",
                                               "104001", "105001", "107001", "108001", "109001"};
        std::ifstream in(std::string(TESSO_SOURCE_DIR) + "/Resources/config/clothe.csv");
        std::string line, rows;
        while (std::getline(in, line))
            for (const char* id : kClothes)
                if (line.rfind(std::string(id) + ",", 0) == 0) rows += line + "\n";
        return rows;
    }

    // Stores the owned counts and reads the clothes table again, as a new launch would.
    static void own(const std::map<int, int>& counts) {
        for (const auto& [id, count] : counts)
            engine::UserDefault::getInstance()->setIntegerForKey(std::to_string(id).c_str(), count);
        engine::UserDefault::getInstance()->flush();
        PropManager::getInstance()->loadProps();
    }
    static void ownGoldSuitBut(int missing) {
        std::map<int, int> counts;
        for (int id : kGoldSuitParts) counts[id] = id == missing ? 0 : 1;
        own(counts);
    }
    static SuitList suits(std::initializer_list<int> ids) {
        SuitList list;
        for (int id : ids) list.pushBack(SuitManager::getInstance()->getSuit(id));
        return list;
    }
    // The last child of the running scene that is a T, or null.
    template <class T>
    T* onScene() const {
        T* found = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) found = layer;
        return found;
    }
};

}  // namespace testsupport
