// The clothes-table row the prop manager creates: a Prop with its weights in
// the eight style features, the total score and the main style feature.
// Appraisal, versus scoring and the dress-up lists read these.
#pragma once

#include <map>
#include <vector>

#include "Items/Prop.h"

class DecorationProp : public Prop {
public:
    DecorationProp() = default;
    ~DecorationProp() override = default;

    void initFromParser(tessoFramework::CSVParse* table, int row) override;

    StyleFeature getMainStyleFeature() const { return _mainFeature; }
    // From the "total" column; not the sum of the weights.
    int getTotalFeatureScore() const { return _total; }
    // The pair of one of the eight features; weight 0 for any other value.
    FeatureData getFeatureData(StyleFeature feature) const;
    // Appends the eight pairs to `out` and sorts all of `out` by weight,
    // highest first; equal weights keep their order (ascending feature for
    // this item's own pairs).
    void getFeatureDatasOrdered(std::vector<FeatureData>& out) const;

private:
    StyleFeature _mainFeature = FEATURE_NONE;
    // In the column order "pure", "sweet", "sexy", "grace", "gorgeous", "smart", "warm", "cool".
    FeatureData _features[8] = {};
    int _total = 0;
    std::map<StyleFeature, FeatureData> _featureMap;
};
