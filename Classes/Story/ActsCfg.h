// The acts of one stage's story, read from its act file: the rows grouped by
// act id, each act's rows in file order. Acts are numbered 1 .. actsCount();
// a row of an act may stand anywhere in the file.
#pragma once

#include <map>

#include "Story/BehaviorGroupCfg.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

namespace tessoFramework {
class CSVParse;
}

using BehaviorGroupList = engine::RefVector<BehaviorGroupCfg>;

class ActsCfg : public engine::Ref {
public:
    ActsCfg() = default;

    // Replaces the acts with those of the parser's rows; a null parser leaves
    // no acts.
    void initFromParser(tessoFramework::CSVParse* parser);

    // The rows of act `id` in file order; empty for an act the file lacks.
    const BehaviorGroupList& getBehaviorsById(int id) const;
    // Distinct act ids in the file.
    int actsCount() const { return static_cast<int>(_acts.size()); }

private:
    std::map<int, BehaviorGroupList> _acts;
};
