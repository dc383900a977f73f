// The character table "config/character.csv", read once when first used and
// kept for the life of the process. The story player and the models ask it
// for a character's row by id.
#pragma once

#include <unordered_map>

#include "DressUp/RoleConfig.h"
#include "TessoFramework/SingleTon.h"

class RoleManager : public SingleTon<RoleManager> {
    friend class SingleTon<RoleManager>;

public:
    // The row of a character, or null (with a log line) when the table lacks it.
    RoleConfig* getRoleConfig(int id) const;
    // Rereads the table; the first row of an id wins. A missing table leaves none.
    void loadRoleConfigs();
    size_t getRoleCount() const { return _roles.size(); }

    // Rereads the table from the current resource root. Tests only: rows
    // handed out before are released.
    void resetForTesting() { loadRoleConfigs(); }

private:
    RoleManager();
    ~RoleManager() override;
    void releaseRoles();

    std::unordered_map<int, RoleConfig*> _roles;
};
