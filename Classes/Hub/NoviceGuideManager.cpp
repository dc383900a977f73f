#include "Hub/NoviceGuideManager.h"

#include <cstdio>
#include <string>

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

std::string finishedKey(int id) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d", NoviceGuideManager::kFinishedKeyPrefix, id);
    return key;
}

}  // namespace

NoviceGuideManager* NoviceGuideManager::getInstance() { return SingleTon<NoviceGuideManager>::getInstance(); }

NoviceGuideManager::NoviceGuideManager() { loadGuideConfig(); }

void NoviceGuideManager::loadGuideConfig() {
    _guides.clear();
    tessoFramework::CSVParse* parser = tessoFramework::CSVParse::create(kTable, false);
    if (!parser) {
        engine::log("NoviceGuideManager: no guide steps loaded from %s", kTable);
        return;
    }
    const int rows = static_cast<int>(parser->getRows());
    for (int row = 1; row < rows; ++row) {
        auto* guide = new NoviceGuide();
        guide->initFromParser(parser, row);
        _guides.insert(guide->getId(), guide);  // a later row of the same id wins
        guide->release();
    }
}

NoviceGuide* NoviceGuideManager::getGuideData(int id) const { return _guides.at(id); }

bool NoviceGuideManager::getFinishGuide(int id) const {
    if (_debug) return true;
    return engine::UserDefault::getInstance()->getBoolForKey(finishedKey(id), false);
}

void NoviceGuideManager::setFinishGuide(int id, bool finished) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(finishedKey(id), finished);
    settings->flush();
    // The report follows the stored flag: a crash in between loses a report, never a finished step.
    // Inside a batch (the guide overlay's, holding the step's grant too) a kill before its commit
    // loses flag and grant together, and the step, shown again, reports again.
    RXAnalysis::getInstance()->sendEvent(kFinishedEvent, std::to_string(id));
}

bool NoviceGuideManager::judgeFinishTargetGuide(std::vector<int> ids) const {
    if (_debug) return true;
    for (int id : ids)
        if (!getFinishGuide(id)) return false;
    return true;
}

void NoviceGuideManager::resetForTesting() {
    _debug = false;
    _homeToMainInterfaceScene = false;
    loadGuideConfig();
}
