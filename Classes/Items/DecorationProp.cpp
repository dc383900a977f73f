#include "Items/DecorationProp.h"

#include <algorithm>

#include "Items/TableCells.h"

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
    _featureMap.clear();
    for (int i = 0; i < 8; ++i)
        _features[i] = {kFeatureColumns[i].feature, tablecells::readInt(table, row, kFeatureColumns[i].column)};
    _total = tablecells::readInt(table, row, "total");
    for (const FeatureData& data : _features) _featureMap.emplace(data.feature, data);

    std::vector<FeatureData> ordered;
    getFeatureDatasOrdered(ordered);
    _mainFeature = ordered.front().feature;
}

FeatureData DecorationProp::getFeatureData(StyleFeature feature) const {
    const auto it = _featureMap.find(feature);
    return it != _featureMap.end() ? it->second : FeatureData{feature, 0};
}

void DecorationProp::getFeatureDatasOrdered(std::vector<FeatureData>& out) const {
    for (const auto& entry : _featureMap) out.push_back(entry.second);
    // Stable, so the main feature among equal weights is the lowest feature value.
    std::stable_sort(out.begin(), out.end(), sortByWeight);
}
