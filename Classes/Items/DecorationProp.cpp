/*
 * Loads an item's eight style weights and their total from a table row, then derives its main
 * style. The weights are kept twice, as an array in column order and as a map for lookup by
 * feature; the ordering is built from the map.
 */
#include "Items/DecorationProp.h"

#include <algorithm>

#include "Items/TableCells.h"
#include "TessoFramework/TableColumns.h"

namespace {

struct FeatureColumn {
    StyleFeature feature;
    const char* column;
};

// The order the weights are read in (and stored in the record).
constexpr FeatureColumn kFeatureColumns[8] = {
    {FEATURE_PURE, "pure"},   {FEATURE_SWEET, "sweet"}, {FEATURE_SEXY, "sexy"}, {FEATURE_GRACE, "grace"},
    {FEATURE_GORGEOUS, "gorgeous"}, {FEATURE_SMART, "smart"}, {FEATURE_WARM, "warm"}, {FEATURE_COOL, "cool"},
};

}  // namespace

void DecorationProp::initFromParser(tessoFramework::CSVParse* table, int row) {
    Prop::initFromParser(table, row);
    // The eight feature columns in kFeatureColumns' order, then the total.
    static tessoFramework::TableColumns columns = {kFeatureColumns[0].column, kFeatureColumns[1].column,
                                                   kFeatureColumns[2].column, kFeatureColumns[3].column,
                                                   kFeatureColumns[4].column, kFeatureColumns[5].column,
                                                   kFeatureColumns[6].column, kFeatureColumns[7].column,
                                                   "total"};
    columns.resolve(table);
    // emplace keeps an entry that already exists, so without this a second load would retain the
    // old weights.
    _featureMap.clear();
    for (int i = 0; i < 8; ++i) _features[i] = {kFeatureColumns[i].feature, columns.integer(table, row, i)};
    // Index 8 is "total", the name after the eight features; a new feature column would shift it.
    _total = columns.integer(table, row, 8);
    for (const FeatureData& data : _features) _featureMap.emplace(data.feature, data);

    std::vector<FeatureData> ordered;
    getFeatureDatasOrdered(ordered);
    // front needs a non-empty list, which the map filled just above guarantees.
    _mainFeature = ordered.front().feature;
}

FeatureData DecorationProp::getFeatureData(StyleFeature feature) const {
    const auto it = _featureMap.find(feature);
    // An absent feature reads as weight 0 and is not added to the map.
    return it != _featureMap.end() ? it->second : FeatureData{feature, 0};
}

void DecorationProp::getFeatureDatasOrdered(std::vector<FeatureData>& out) const {
    // Appends without clearing, and the sort covers the whole vector, so pass an empty one.
    for (const auto& entry : _featureMap) out.push_back(entry.second);
    // Stable, so the main feature among equal weights is the lowest feature value.
    std::stable_sort(out.begin(), out.end(), sortByWeight);
}
