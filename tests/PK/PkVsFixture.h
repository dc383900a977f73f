// Fixture for the match screen on the shipped layouts, pictures and texts,
// with two tables of its own laid over them: the small clothes table of
// tests/fixtures/pk (pure: hair 101001 10 and 101002 30, dress 102001 37,
// shoes 107001 20, ...) and an opponent table written by each test, opponent
// 1 judged on pure, so both sides' part scores are exact. Opens the screen
// on the running scene and counts its two callbacks. Base is a screen
// fixture (ShippedScreenTest, or one with the Java side).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DressUp/RoleClothingManager.h"
#include "Items/PropManager.h"
#include "PK/PKManager.h"
#include "PK/PkVsLayer.h"
#include "Pets/PetManager.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/files/RapidJson.h"
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"

namespace testsupport {

template <class Base>
class PkVsFixture : public Base {
protected:
    using Scores = std::vector<int>;

    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        namespace fs = std::filesystem;
        // A resource root of links into Resources/, with the two tables (and
        // any layout a test lays over) as files of their own.
        const fs::path shipped = fs::path(TESSO_SOURCE_DIR) / "Resources";
        _root = this->tempDir() + "res/";
        fs::create_directories(_root);
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename();
            if (name != "config" && name != "csb") {
                fs::create_directory_symlink(entry.path(), _root / name);
                continue;
            }
            fs::create_directories(_root / name);
            for (const fs::directory_entry& file : fs::directory_iterator(entry.path()))
                fs::create_symlink(file.path(), _root / name / file.path().filename());
        }
        overlay("config/clothe.csv", Base::fixturePath("pk/config/clothe.csv"));
        engine::FileUtils::getInstance()->setResourceRoot(_root.string());
        SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        PetManager::getInstance()->resetForTesting();
        RoleClothingManager::getInstance()->resetForTesting();
        opponent({10, 20, 30, 40});
    }
    void TearDown() override {
        Base::TearDown();
        RoleClothingManager::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        PetManager::getInstance()->resetForTesting();
        PKManager::getInstance()->loadPKConfig();
    }

    // Puts the file at the resource path in place of the shipped one.
    void overlay(const std::string& path, const std::string& file) {
        std::filesystem::remove(_root / path);
        std::filesystem::copy_file(file, _root / path);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    // The shipped match layout laid over with a copy whose clip "in" lacks
    // the named frame events.
    void progressLayoutWithout(const std::set<std::string>& events) {
        std::ifstream in(std::string(TESSO_SOURCE_DIR) + "/Resources/" + PkVsLayer::kLayout);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rapidjson::Document layout;
        layout.Parse(text.c_str());
        rapidjson::Value& list = layout["timeline"]["events"];
        for (rapidjson::SizeType i = list.Size(); i-- > 0;)
            if (events.count(list[i]["name"].GetString())) list.Erase(list.Begin() + i);
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        layout.Accept(writer);
        const std::string copy = this->tempDir() + "pk_progress.csb";
        std::ofstream(copy) << out.GetString();
        overlay(PkVsLayer::kLayout, copy);
    }
    // Opponent 1 (level 1, pure, wearing hair 101001 and shoes 107001) with these part scores.
    void opponent(const Scores& s) {
        const std::string table = this->tempDir() + "pk_config.csv";
        FILE* out = fopen(table.c_str(), "w");
        fprintf(out, "id,name,pk_vr_level,ornament_limit,pk_ani,level,feature,score_hair,score_cloth,"
                     "score_ornament,score_shoes,equipment\n");
        fprintf(out, "1,900001,3,3,,1,1003,%d,%d,%d,%d,\"101001,107001\"\n", s[0], s[1], s[2], s[3]);
        fclose(out);
        overlay("config/pk_config.csv", table);
        PKManager::getInstance()->loadPKConfig();
    }
    static void wear(SORT kind, int id) { RoleClothingManager::getInstance()->holdClothing(kind, id); }
    // The worn items as the lobby hands them over, in kind order.
    static std::vector<Prop*> wornProps() {
        std::vector<Prop*> props;
        for (const auto& [kind, id] : RoleClothingManager::getInstance()->getClothingData())
            props.push_back(PropManager::getInstance()->getPropConfig(id));
        return props;
    }
    PkVsLayer* open() {
        screen = PkVsLayer::show(this->scene, wornProps(), 1, [this] { ++matchCloses; }, [this] { ++replays; });
        this->step();
        return screen;
    }
    // From the opening to the result panel: the 1 s start and the whole clip "in".
    void playToResult() {
        for (int i = 0; i < 600 && screen && !screen->getResultPanel(); ++i) this->step();
    }

    std::string number(const char* holder) const {
        engine::Node* node = screen->getRootNode()->findByName(holder);
        auto* text = dynamic_cast<engine::ui::Text*>(node ? node->findByName("number") : nullptr);
        return text ? text->getString() : "<none>";
    }
    float barPercent() const {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(screen->getRootNode()->findByName("LoadingBar"));
        return bar ? bar->getPercent() : -1.0f;
    }
    engine::Node* resultNode(const char* panel, const char* name) const {
        engine::Node* p = screen->getResultPanel() ? screen->getResultPanel()->findByName(panel) : nullptr;
        return p ? p->findByName(name) : nullptr;
    }

    std::filesystem::path _root;
    PkVsLayer* screen = nullptr;
    int matchCloses = 0;
    int replays = 0;
};

using PkVsTest = PkVsFixture<ShippedScreenTest>;

}  // namespace testsupport
