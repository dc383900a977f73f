#include "Hub/MainChapterMap.h"

engine::Scene* MainChapterMap::scene() { return wrapInScene(createPlaceholder<MainChapterMap>("MainChapterMap", {})); }
