// One possible drop of a stage: a prop that a run may give, with the chance
// of it (0 to 1) and the grade whose list holds it. Drop rows hold them; the
// drop requests, the result screen and the sweep screen pass them on.
#pragma once

struct DropItem {
    int propId = 0;
    int count = 1;
    float chance = 0.0f;
    int grade = 0;

    bool operator==(const DropItem& o) const {
        return propId == o.propId && count == o.count && chance == o.chance && grade == o.grade;
    }
};
