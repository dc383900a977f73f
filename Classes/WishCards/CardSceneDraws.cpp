// The card screen's draws and counters: the face's pool, the single and ten
// draws (paid, granted and reported by WishCardDraw before a reveal opens),
// the tip that converts diamonds or gold into missing tickets, the owned
// counter and the ticket display.
#include "Items/CurrencyStores.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopTipLayer.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "WishCards/CardScene.h"
#include "WishCards/WishCardDraw.h"
#include "WishCards/WishCardManager.h"
#include "WishCards/WishCardOneLayer.h"
#include "WishCards/WishCardTenLayer.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"

void CardScene::showCentreTip(const std::string& text) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), 24,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                         engine::TextVAlignment::CENTER);
}

void CardScene::getCardsDatas(bool diamondFace) { buildCardPool(diamondFace, _pool); }

// The draw object is a temporary built from the face on screen at the moment of the call, so
// switching faces changes what the same call answers.
Rarity CardScene::getRarityByChance() { return WishCardDraw(_diamondFace).getRarityByChance(); }

Prop* CardScene::getPropByRarity(Rarity rarity) {
    // Refills _pool for the current face, so getPool() reflects the face this prop was asked for.
    // The lookup below goes through its own WishCardDraw and is not handed _pool.
    getCardsDatas(_diamondFace);
    return WishCardDraw(_diamondFace).getPropByRarity(rarity);
}

// The callback goes to the reveal layer and only after a successful draw; on a failed draw it is
// dropped without being run. A failure with missingTickets at 0 ends here without any tip from
// this screen.
void CardScene::wishCardOne(const Callback& callback) {
    WishCardDraw::Result result = WishCardDraw(_diamondFace).wishCardOne();
    if (!result.drawn) {
        if (result.missingTickets > 0) showTipConvert(result.missingTickets);
        return;
    }
    // The first prop is read without a size check, so a result marked as drawn must hold at least
    // one prop. The reveal gets the prop's id, while the ten draw passes the whole list.
    WishCardOneLayer::show(this, result.props.items()[0]->getId(), callback);
    refreshCardBtn();
}

void CardScene::wishCardTen() {
    WishCardDraw::Result result = WishCardDraw(_diamondFace).wishCardTen();
    if (!result.drawn) {
        if (result.missingTickets > 0) showTipConvert(result.missingTickets);
        return;
    }
    // firstNew travels with the props from the same result, so the two must be passed on unchanged
    // and together. No callback is handed over for ten cards.
    WishCardTenLayer::show(this, result.props, result.firstNew, nullptr);
    refreshCardBtn();
}

void CardScene::showTipConvert(int tickets) {
    const CardFace& face = CardFace::of(_diamondFace);
    // The price is widened before the multiplication, which keeps the product in 64 bits and
    // matches %lld. With a price of 60 and 3 missing tickets the text names 180 and 3.
    const std::string text =
        engine::formatString(face.diamond ? "是否花费%lld钻石兑换%d张浮光券" : "是否花费%lld金币兑换%d张星光券",
                             static_cast<long long>(face.price) * tickets, tickets);
    // The tip lives on the running scene: it holds the screen until it is answered.
    engine::RefPtr<CardScene> self(this);
    // The face is copied now, so the answer converts for the face the tip asked about and not for
    // whatever _diamondFace says later. The captured self keeps this screen alive until the tip
    // lets go of its callback.
    const bool diamond = _diamondFace;
    PopTipLayer::showInNode(text, true, [self, diamond, tickets] { self->convertTickets(diamond, tickets); }, nullptr);
}

void CardScene::convertTickets(bool diamondFace, int tickets) {
    const CardFace& face = CardFace::of(diamondFace);
    // The price and the reward popup that grants the tickets reach the file together.
    engine::UserDefault::Batch batch;
    // A failed payment ends here, before any reward popup exists, so no tickets are granted
    // without the price being taken. The cast repeats the 64-bit product shown in the tip, so both
    // amounts agree.
    if (!face.pay(static_cast<int64_t>(face.price) * tickets)) {
        showCentreTip(face.diamond ? "没有足够的钻石哦" : "没有足够的金币哦");
        return;
    }
    // Of the last two amounts the first is for gold tickets and the second for diamond tickets;
    // converting 3 on the diamond face passes 0 and 3. The call must stay inside the batch's
    // scope. The ticket display is refreshed from the popup's callback.
    CongratulationLayer::showInNode(this, {}, 0, 0, 0, 0, 0, face.diamond ? 0 : tickets, face.diamond ? tickets : 0,
                                    [this] { refreshCardBtn(); });
}

void CardScene::refreshCardCount() {
    const std::vector<int> ids =
        WishCardManager::getInstance()->getAllPropsId(_diamondFace ? CARD_WAY_DIAMOND : CARD_WAY_GOLD);
    // Counts kinds, not copies: a prop held five times adds 1. An id without a prop still belongs
    // to the total, so 40 ids with 12 held props read 12/40.
    int owned = 0;
    for (int id : ids) {
        Prop* prop = PropManager::getInstance()->getDecorationProp(id);
        if (prop && prop->getCounts() > 0) ++owned;
    }
    engine::Node* button = _rootNode ? _rootNode->findByName("btn_had") : nullptr;
    if (auto* text = button ? findViewByName<engine::ui::Text>(button, "txt_had", nullptr) : nullptr)
        text->setString(engine::formatString("已拥有：%d/%d", owned, static_cast<int>(ids.size())));
}

void CardScene::refreshCardBtn() {
    if (!_rootNode) return;
    const char* icon = _diamondFace ? "ui_public/icon/currency_card.png" : "ui_public/icon/gold_card.png";
    // The child name "scroll" repeats under all three holders, so each holder is found first and
    // searched on its own. A missing holder or sprite is skipped and the others still change.
    for (const char* holder : {"btn_one", "btn_ten", "bg_xing"}) {
        engine::Node* node = _rootNode->findByName(holder);
        if (auto* scroll = node ? dynamic_cast<engine::Sprite*>(node->findByName("scroll")) : nullptr)
            scroll->setTexture(icon);
    }
    const CardFace& face = CardFace::of(_diamondFace);
    engine::Node* star = _rootNode->findByName("bg_xing");
    if (auto* text = star ? findViewByName<engine::ui::Text>(star, "Text_4", nullptr) : nullptr)
        text->setString(engine::formatString("%s：%d", face.ticketName, face.tickets()));
}
