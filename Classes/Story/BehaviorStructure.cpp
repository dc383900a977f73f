/*
 * Stores the fields of one story line as given, with no check of the enum values.
 */
#include "Story/BehaviorStructure.h"

#include <utility>

// The strings come by value and are moved into the members, so a caller passing temporaries pays
// for no extra copy.
BehaviorStructure::BehaviorStructure(BehaviorType type, int chapter, int character, std::string background,
                                     std::string backgroundAnimation, std::string characterAnimation,
                                     int conversationId, Location location, SynopsisType synopsisType)
    : _chapter(chapter),
      _type(type),
      _character(character),
      _conversationId(conversationId),
      _location(location),
      _background(std::move(background)),
      _backgroundAnimation(std::move(backgroundAnimation)),
      _characterAnimation(std::move(characterAnimation)),
      _synopsisType(synopsisType) {}
