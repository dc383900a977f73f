#include "Story/AppraiseData.h"

#include "DressUp/RoleClothingManager.h"
#include "Items/PropManager.h"
#include "Pets/PetManager.h"
#include "platform/core/Log.h"

AppraiseData::AppraiseData(const AppraiseCfg* cfg) {
    if (cfg) {
        _stageId = cfg->getChapterId();
        _appraiseId = cfg->getAppriseId();
        _oneStar = cfg->getScoreOneStar();
        _twoStar = cfg->getScoreTwoStar();
        _threeStar = cfg->getScoreThreeStar();
        _feature = cfg->getRequireFeature();
        _background = cfg->getBgPath();
        _shareWords = cfg->getShareWordsId();
    }
    excuteResult();
}

int AppraiseData::partOfKind(int kind) {
    switch (kind) {
        case SORT_HAIR:
        case SORT_MAKEUP:
            return 1;
        case SORT_DRESS:
        case SORT_COAT:
        case SORT_TOP:
        case SORT_BOTTOMS:
            return 2;
        case SORT_HEADWEAR:
        case SORT_EARRINGS:
        case SORT_NECKLACE:
        case SORT_BRACELET:
        case SORT_BAG:
            return 3;
        case SORT_SOCKS:
        case SORT_SHOES:
            return 4;
        default:
            return 0;
    }
}

int AppraiseData::boostPart(int sum, float percent) {
    // Single precision on purpose (90 with 0.3 gives 116, 117 in double), and
    // in two rounded steps: the build forbids fusing them into one.
    const float factor = 1.0f + percent;
    const float product = static_cast<float>(sum) * factor;
    return static_cast<int>(product);
}

void AppraiseData::excuteResult() {
    _grade = GRADE_NONE;
    _partScores.clear();
    _petScores.clear();
    _total = 0;

    // A copy, so nothing this computes can change what the model wears.
    const ClothingRecord worn = RoleClothingManager::getInstance()->getClothingData();
    if (worn.empty()) return;

    int raw[kPartCount] = {};
    int boosted[kPartCount] = {};
    int petBonus = 0;
    int bonusPart = 0;
    float bonusFraction = 0.0f;

    PetManager* pets = PetManager::getInstance();
    if (const int pet = pets->getDressCalculatePet()) {
        if (const PetUpgradeCfg* bonus = pets->getPetCurLevelUpgradeData(pet)) {
            bonusPart = bonus->getSkillAddPart();
            bonusFraction = bonus->getPercent();
            const std::map<int, int> added = bonus->getSkillAddMap();
            auto it = added.find(_feature);
            if (it != added.end()) petBonus = it->second;
        } else {
            engine::log("appraisal of stage %d: pet %d has no bonus record; counted without it", _stageId, pet);
        }
    }

    PropManager* props = PropManager::getInstance();
    for (const auto& [kind, propId] : worn) {
        const int part = partOfKind(kind);
        if (part == 0) continue;
        const DecorationProp* prop = props->getDecorationProp(propId);
        if (!prop) {
            engine::log("appraisal of stage %d: worn item %d is not in the clothes table; it scores nothing", _stageId,
                        propId);
            continue;
        }
        const int weight = prop->getFeatureData(static_cast<StyleFeature>(_feature)).weight;
        raw[part - 1] += weight;
        boosted[part - 1] += weight + petBonus;
    }

    if (bonusPart >= 1 && bonusPart <= kPartCount)
        boosted[bonusPart - 1] = boostPart(boosted[bonusPart - 1], bonusFraction);

    for (int i = 0; i < kPartCount; ++i) {
        _partScores.push_back(boosted[i]);
        _petScores.push_back(boosted[i] - raw[i]);
        _total += boosted[i];
    }

    if (_total > _threeStar)
        _grade = GRADE_THREE;
    else if (_total > _twoStar)
        _grade = GRADE_TWO;
    else if (_total > _oneStar)
        _grade = GRADE_ONE;
}
