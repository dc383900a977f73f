// The list orders of the prop manager.
#include "Items/PropManager.h"

bool sortByID(Prop* a, Prop* b) { return a->getId() < b->getId(); }

bool sortByRarityDown(Prop* a, Prop* b) { return a->getRarity() > b->getRarity(); }

bool sortByRarityUp(Prop* a, Prop* b) { return a->getRarity() < b->getRarity(); }

bool sortByOwn(Prop* a, Prop* b) {
    return (a->getCounts() < 1 || b->getCounts() < 1) && a->getCounts() < b->getCounts();
}

bool sortByAttribute(Prop* a, Prop* b) {
    const StyleFeature feature = static_cast<StyleFeature>(PropManager::getInstance()->getAttributeToSort());
    if (feature == FEATURE_NONE) return sortByRarityDown(a, b);
    // Every row of the manager is a DecorationProp; any other Prop scores 0.
    auto weight = [feature](Prop* prop) {
        const DecorationProp* decoration = dynamic_cast<DecorationProp*>(prop);
        return decoration ? decoration->getFeatureData(feature).weight : 0;
    };
    return weight(a) > weight(b);
}
