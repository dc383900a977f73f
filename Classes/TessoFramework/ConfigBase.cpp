#include "TessoFramework/ConfigBase.h"

#include "platform/files/Value.h"

void ConfigBase::initFromParser(tessoFramework::CSVParse* parser, int row) {}

int ConfigBase::stringToInt(const std::string& text) { return engine::Value(text).asInt(); }

std::string ConfigBase::getStringWithConfigId(int id) { return std::string(); }
