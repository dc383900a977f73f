/*
 * Loads the character table into a map from id to RoleConfig and answers lookups from it. The map
 * holds a reference to each row, which releaseRoles gives up.
 */
#include "DressUp/RoleManager.h"

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"

namespace {
const char kCharacterTable[] = "config/character.csv";
}

RoleManager::RoleManager() { loadRoleConfigs(); }

RoleManager::~RoleManager() { releaseRoles(); }

void RoleManager::releaseRoles() {
    for (auto& entry : _roles) entry.second->release();
    _roles.clear();
}

void RoleManager::loadRoleConfigs() {
    // Runs before the table is opened, so a failed load leaves the map empty, and rows handed out
    // earlier must not be used after a reload.
    releaseRoles();
    tessoFramework::CSVParse* parser = tessoFramework::CSVParse::create(kCharacterTable, false);
    if (!parser) {
        engine::log("RoleManager: no characters loaded from %s", kCharacterTable);
        return;
    }
    const int rows = static_cast<int>(parser->getRows());
    for (int row = 1; row < rows; ++row) {
        auto* role = new RoleConfig();
        role->initFromParser(parser, row);
        // emplace leaves the existing row in place, so the repeated one has no owner and is
        // released here, after its id is logged.
        if (!_roles.emplace(role->getId(), role).second) {
            engine::log("RoleManager: row %d repeats character %d; the first row is kept", row, role->getId());
            role->release();
        }
    }
}

RoleConfig* RoleManager::getRoleConfig(int id) const {
    const auto it = _roles.find(id);
    if (it != _roles.end()) return it->second;
    engine::log("cannot find role config with id = %d", id);
    return nullptr;
}
