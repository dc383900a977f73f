// Display names of clothing kinds, rarities and style features.
#include "Items/PropManager.h"
#include "TessoFramework/Localization.h"

namespace {

// The value is a plain int so that kinds, rarities and features, three different enums, can share
// one table type and one lookup.
struct NamePair {
    int value;
    const char* english;
    const char* chinese;
};

// SORT_SUIT has no row, so looking up 201 gives null in both kind-name functions.
constexpr NamePair kSortNames[] = {
    {SORT_HAIR, "hair", "发型"},         {SORT_DRESS, "dress", "连衣裙"},    {SORT_COAT, "coat", "外套"},
    {SORT_TOP, "top", "上装"},           {SORT_BOTTOMS, "bottoms", "下装"},  {SORT_SOCKS, "socks", "袜子"},
    {SORT_SHOES, "shoes", "鞋子"},       {SORT_HEADWEAR, "headwear", "发饰"}, {SORT_EARRINGS, "earrings", "耳环"},
    {SORT_NECKLACE, "necklace", "项链"}, {SORT_BRACELET, "bracelet", "手链"}, {SORT_BAG, "bag", "包包"},
    {SORT_MAKEUP, "makeup", "妆容"},
};

constexpr NamePair kRarityNames[] = {
    {RARITY_COMMON, "common", "普通"},
    {RARITY_RARE, "rare", "稀有"},
    {RARITY_VERY_RARE, "very rare", "罕见"},
    {RARITY_STAR, "star", "星耀"},
};

constexpr NamePair kFeatureNames[] = {
    {FEATURE_GRACE, "grace", "优雅"}, {FEATURE_GORGEOUS, "gorgeous", "华丽"}, {FEATURE_PURE, "pure", "清新"},
    {FEATURE_SWEET, "sweet", "甜美"}, {FEATURE_SEXY, "sexy", "性感"},         {FEATURE_SMART, "smart", "帅气"},
    {FEATURE_COOL, "cool", "清凉"},   {FEATURE_WARM, "warm", "保暖"},
};

// The array size is deduced from the argument, so a table can grow without other changes. The
// returned pointer refers to the static table and stays valid; null means no row has the value.
template <size_t N>
const NamePair* find(const NamePair (&table)[N], int value) {
    for (const NamePair& pair : table)
        if (pair.value == value) return &pair;
    return nullptr;
}

// Asked again at each lookup rather than stored, so a name follows the language reported at that
// moment.
bool chinese() { return SingleTon<tessoFramework::Localization>::getInstance()->isLanguageCode_ZH(); }

}  // namespace

// Gives the English name whatever the language is, unlike getSortNameDesc.
const char* PropManager::getPropNameBySort(SORT sort) {
    const NamePair* pair = find(kSortNames, sort);
    return pair ? pair->english : nullptr;
}

const char* PropManager::getSortNameDesc(SORT sort) {
    const NamePair* pair = find(kSortNames, sort);
    if (!pair) return nullptr;
    return chinese() ? pair->chinese : pair->english;
}

// Gives the Chinese name whatever the language is; the English column of the rarity table is not
// used here.
const char* PropManager::getRarityCHNameBySort(Rarity rarity) {
    const NamePair* pair = find(kRarityNames, rarity);
    return pair ? pair->chinese : nullptr;
}

const char* PropManager::getFeaturePorpertyName(int feature) {
    const NamePair* pair = find(kFeatureNames, feature);
    return pair ? pair->english : nullptr;
}

// Takes a plain int, so FEATURE_NONE or an unknown number gives null before the language is asked;
// 1004 gives "sweet" or its Chinese name.
const char* PropManager::getFeatureName(int feature) {
    const NamePair* pair = find(kFeatureNames, feature);
    if (!pair) return nullptr;
    return chinese() ? pair->chinese : pair->english;
}
