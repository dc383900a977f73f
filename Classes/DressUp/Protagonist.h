// The dressable player character: the role node of character 1 whose clothes
// are shown by giving named skeleton slots ("<part>_<n>") the pictures
// "dress/props/<part>/<id mod 100>_<n>.png". A slot whose picture does not
// load is hidden. Clash and pairing rules come from ModelSlots.
//
// In dressing mode (1) the model keeps RoleClothingManager's worn record in
// step with what it shows: wearing records the item, wearing the worn item
// again takes it off, and resetDress clears the record. In display mode (0)
// the record is only read: an item is drawn with the number the record holds
// for its kind (the default pictures when none). Every screen that shows the
// player uses it; the result screen uses mode 0.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DressUp/RoleNode.h"

class ModelSlots;
class Prop;

enum SHOW_MODE { SHOW_MODE_DISPLAY = 0, SHOW_MODE_DRESSING = 1 };

class Protagonist : public RoleNode {
public:
    // A node in the default look; in mode 1 the worn record is emptied. The
    // two flags change nothing. Without character 1 or its skeleton: a model
    // without skeleton (and a log line).
    static Protagonist* create(SHOW_MODE mode, bool, bool);
    ~Protagonist() override;

    // Wears the item of an id (nothing for an id the clothes table lacks).
    void dressUp(int propId, bool grey);
    // Wears, or in mode 1 a second time takes off, one item; grey tints it.
    void dressUp(const Prop* prop, bool grey);
    void resetDress();
    // Bottoms before the top.
    void wearDefaultCloth(bool top, bool bottoms);
    void wearDefaultHairs();
    void wearDefaultMakeup();
    void wearDefaultShoes();
    // A default look, then each item in order; mode 1 starts from an empty record.
    void dressUpSavedDIY(const std::vector<const Prop*>& props);

    void setFlipX();
    void protagonistPlayAnimation(std::string name);
    void protagonistPlayMixAni(std::string a, std::string b, std::string c);
    void protagonistClearTracks();
    // The "shadow" slot shows the picture (when the skeleton has one).
    void changeModelShadow(std::string picture);
    // Every slot drawn in full colour (true) or at 0.65 (false).
    void setPositive(bool positive);
    // Kept for callers; does nothing.
    void saveDressData();

    SHOW_MODE getShowMode() const { return _showMode; }
    std::string getDescription() const override { return "Protagonist"; }

private:
    Protagonist();
    bool init(SHOW_MODE mode);

    // Shows slots <part>_1, <part>_2, ... (up to the first the skeleton lacks)
    // with picture `number`; a slot whose picture does not load is hidden.
    // With `tint`, shown slots get the grey or the normal colour.
    void showKindSlots(const char* part, int number, bool tint, bool grey);
    void hideKindSlots(const char* part);
    void hideSlots(const std::vector<std::string>& names);
    // Default pictures "dress/props/<part>/0_<n>" on the given slots, n taken
    // from each slot name's last "_".
    void showDefaultSlots(const std::vector<std::string>& names, const char* part);

    std::unique_ptr<ModelSlots> _slots;
    SHOW_MODE _showMode = SHOW_MODE_DRESSING;
};
