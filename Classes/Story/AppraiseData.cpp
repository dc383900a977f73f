/*
 * Scores the worn outfit in one style feature and turns the total into a grade. The constructor
 * copies the stage's demands and runs excuteResult, which gets the part sums with and without the
 * pet from scoreWornParts. Their difference is the pet's share, and the boosted sums make up the
 * total.
 */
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
    // Has to come after the copies, as it reads the feature and the grade scores. A null cfg
    // leaves these at 0 and the outfit is still scored.
    excuteResult();
}

// Parts count from 1, so users of the result subtract 1 to index an array.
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
    // The cast cuts the fraction: 50 with 0.25 gives 62.5 and returns 62.
    return static_cast<int>(product);
}

// The per-item bonus is added before the part is multiplied, so the multiplier raises it too. Two
// items of part 2 weighing 30 and 40, with a bonus of 5 each and a fraction of 0.5 on that part,
// give 70 plain, 80 with the bonus and 120 in the end.
std::vector<int> AppraiseData::scoreWornParts(int feature, std::vector<int>* plain, const std::string& who) {
    // A copy, so nothing this computes can change what the model wears.
    const ClothingRecord worn = RoleClothingManager::getInstance()->getClothingData();
    // Cleared before the early return, so a reused vector keeps no old sums when nothing is worn.
    if (plain) plain->clear();
    if (worn.empty()) return {};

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
            auto it = added.find(feature);
            // A feature missing from the map adds nothing per item, but the part multiplier below
            // still applies.
            if (it != added.end()) petBonus = it->second;
        } else {
            engine::log("%s: pet %d has no bonus record; counted without it", who.c_str(), pet);
        }
    }

    PropManager* props = PropManager::getInstance();
    for (const auto& [kind, propId] : worn) {
        const int part = partOfKind(kind);
        // Skipped before the lookup, so a kind that scores nothing never logs a missing item.
        if (part == 0) continue;
        const DecorationProp* prop = props->getDecorationProp(propId);
        if (!prop) {
            engine::log("%s: worn item %d is not in the clothes table; it scores nothing", who.c_str(), propId);
            continue;
        }
        const int weight = prop->getFeatureData(static_cast<StyleFeature>(feature)).weight;
        raw[part - 1] += weight;
        boosted[part - 1] += weight + petBonus;
    }

    // The part is 0 when there is no pet or no record; the range check keeps that from indexing
    // before the array.
    if (bonusPart >= 1 && bonusPart <= kPartCount)
        boosted[bonusPart - 1] = boostPart(boosted[bonusPart - 1], bonusFraction);
    if (plain) plain->assign(raw, raw + kPartCount);
    return std::vector<int>(boosted, boosted + kPartCount);
}

void AppraiseData::excuteResult() {
    // Reset first, so a repeated call starts afresh instead of adding to the last total.
    _grade = GRADE_NONE;
    _petScores.clear();
    _total = 0;

    std::vector<int> plain;
    _partScores = scoreWornParts(_feature, &plain, engine::formatString("appraisal of stage %d", _stageId));
    if (_partScores.empty()) return;
    for (int i = 0; i < kPartCount; ++i) {
        _petScores.push_back(_partScores[i] - plain[i]);
        _total += _partScores[i];
    }

    // Tested from the highest grade down, and a score must be exceeded: with grades at 100, 200
    // and 300, a total of 300 gets two stars and 301 gets three.
    if (_total > _threeStar)
        _grade = GRADE_THREE;
    else if (_total > _twoStar)
        _grade = GRADE_TWO;
    else if (_total > _oneStar)
        _grade = GRADE_ONE;
}
