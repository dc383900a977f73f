// One character of the story: a data row of "config/character.csv" with its
// name text, sex, age and the skeleton it is drawn by. Row id 1 is the
// protagonist. Created and owned by RoleManager.
#pragma once

#include <string>

#include "TessoFramework/ConfigBase.h"

class RoleConfig : public ConfigBase {
public:
    RoleConfig() = default;
    ~RoleConfig() override = default;

    // Reads "id", "name" (a text id, resolved through the text table; empty
    // when the cell is), "sex" (default 1), "age", "spine_res" and "static_res".
    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    virtual int getId() const { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual const std::string& getName() const { return _name; }
    virtual int getSex() const { return _sex; }
    virtual int getAge() const { return _age; }
    // The skeleton's path without extension: "<spine_res>.json" and ".atlas".
    virtual const std::string& getSpineRes() const { return _spineRes; }
    // The still picture; read, drawn by nothing yet.
    virtual const std::string& getRes() const { return _staticRes; }

private:
    int _id = 0;
    std::string _name;
    int _sex = 1;
    int _age = 0;
    std::string _spineRes;
    std::string _staticRes;
};
