/*
 * Hands a new player a fixed set of items behind a stored flag, which is read first so that a
 * later call returns false before touching the counts. Each id passes through grant, which finds
 * the item's row and raises its count.
 */
#include "Hub/StartingWardrobe.h"

#include "Items/Prop.h"
#include "Items/PropManager.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr int kSinglePieces[] = {104012, 105013, 107025, 108015, 111002, 113004};
constexpr int kTriplePiece = 109004;
constexpr int kTripleCount = 3;

void grant(int id, int count) {
    // An id without a row loses only that item: the remaining ids are still granted and the flag
    // is still spent.
    if (Prop* prop = PropManager::getInstance()->getPropConfig(id)) prop->updateCounts(count);
    else engine::log("starting wardrobe: no prop %d; skipped", id);
}
}  // namespace

bool startingwardrobe::grantOnce() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getBoolForKey(KEY_FIRST_LAUNCH, true)) return false;
    // The clothes and the spent flag reach the file together: never twice, never lost.
    engine::UserDefault::Batch batch;
    for (int id : kSinglePieces) grant(id, 1);
    grant(kTriplePiece, kTripleCount);
    settings->setBoolForKey(KEY_FIRST_LAUNCH, false);
    settings->flush();
    return true;
}
