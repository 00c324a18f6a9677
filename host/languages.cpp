/*
 * Holds the on-screen texts in sixteen languages and decides which language is shown. language_for
 * turns the host's language code and locale into an index, setLanguage stores it in ex_cLanguage,
 * and lang_desc reads that variable at each lookup to pick a text. The index ties the parts
 * together: it is the block number in the text table and the value in kCodes, so moving a block
 * means changing both, and the Chinese constants too. Within a block, the eight texts must keep
 * the same order in every language.
 */
#include "host/languages.h"

#include "host/messages.h"
#include "state/player_state.h"

#include <cstring>

// Texts as the translators delivered them, spacing included; "\n" breaks a line.
const char* const ex_cLangDesc[kLanguageCount * kLangTexts] = {
    // 0 Korean
    "재미있게 즐기셨나요?\n재미있었다면 평가 부탁드려요.",
    "게임을 포기 하시겠습니까?",
    "게임을 종료 하시겠습니까?",
    "최대 배팅으로 더 이상 배팅할 수 없습니다.",
    "보유칩이 부족합니다. 칩 상점을 이용해 주세요.",
    "특별한 가격으로\n칩을 구매해 보세요.",
    "무료 칩 충전이 완료 되었습니다.",
    "페이스 북에 게시 하시겠습니까?",
    // 1 English
    "Did you enjoy the game?\nPlease review if you liked\nthe game",
    "Do you want to forfeit\nthe game?",
    "Are you sure you\nwant to close the game?",
    "You cannot bet anymore since\nyou have reached the MAX.",
    "Insufficient chips. Please go to Chip Store.",
    "Buy chips in special price!",
    "Free chips are fully received.",
    "Would you like Posting on Facebook?",
    // 2 Japanese
    "楽しくプレイしていただけ\nましたでしょうか？\nもしよろしければ、\n評価お願い致します。",
    "ゲームを終了しますか。",
    "ゲームを終了しますか？",
    "ベット上限を超えたため、\nこれ以上ベットできません。",
    "所持中のチップが足りません。\nチップショップをご利用ください。",
    "プレミアム価格でチップを\nご購入ください。",
    "無料チップを受け取りました。",
    "あなたは、Facebookへの掲載希望ですか？",
    // 3 Chinese, traditional
    "玩得還開心嗎？\n喜歡這個遊戲的話，\n就去幫我們評個分吧！",
    "要放棄遊戲嗎？",
    "要結束遊戲嗎？",
    "已達最高下注值，無法繼續下注。",
    "持有代幣不足，請使用代幣商店。",
    "請以優惠價格購買代幣。",
    "免費代幣領取完成。",
    "您希望發布在Facebook？",
    // 4 Spanish
    "¿Ha disfrutado del juego?\nPor favor, evalúelo si\nle ha gustado",
    "¿Quieres abandonar\nel juego?",
    "¿Estás seguro de que\nquiere cerrar el juego?",
    "No puede apostar más ya que\nha alcanzado el MAX.",
    "No tiene suficientes fichas. Por favor,\ndiríjase a la Tienda de Fichas.",
    "¡Compre fichas a un\nprecio especial!",
    "Se reciben todas las fichas gratis.",
    "¿Quieres que te Publicar en Facebook?",
    // 5 Russian
    "Понравилась игра?\nОцените игру,\nесли понравилось.",
    "Хотите закончить\nигру?",
    "Вы уверены, что\nхотите закрыть игру?",
    "Вы больше не можете повышать ставки,\nтак как уже достигнут максимум.",
    "Недостаточно фишек.\nПерейдите в магазин фишек.",
    "Купите фишки по\nспециальной цене!",
    "Бесплатные фишки получены.",
    "Хотели бы Вы, Размещение на Facebook?",
    // 6 Portuguese
    "Divertiu o jogo?\nPor favor, comente se você\ngostou do jogo.",
    "Deseja perder o jogo?",
    "Tem certeza de que\ndeseja fechar o jogo?",
    "Você não pode apostar mais, uma vez\nque você tenha atingido o MAX.",
    "Fichas insuficientes. Por favor,\nvá para a Loja de Fichas ",
    "Comprar fichas no\npreço especial!",
    "Fichas grátis foram totalmente recebidas.",
    "Você deseja Postando no Facebook?",
    // 7 French
    "Avez-vous aimé le jeu ?\nMerci de nous noter si vous\navez aimé le jeu.",
    "Voulez-vous abandonne\nla partie ?",
    "Voulez-vous fermer\nle jeu ?",
    "Vous pouvez plus parier car\nvous avez atteint le MAX.",
    "Jetons insuffisants. Allez au magasin de jetons.",
    "Achetez des jetons à\nprix spécial !",
    "Les jetons gratuits ont été reçus intégralement.",
    "Souhaitez-vous Diffusion sur Facebook?",
    // 8 German
    "Gefällt dir das Spiel?\nBitte bewerte kurz, wenn dir\ndas Spiel gefiel.",
    "Willst du das Spiel\nwirklich aufgeben?",
    "Bist du sicher, dass du\ndas Spiel schließen willst?",
    "Du kannst nicht weiter erhöhen,\nda du das MAX erreicht hast.",
    "Nicht genügend Chips.\nGehe bitte zum Chips-Laden.",
    "Kaufe Chips zu einem\nbesonderen Preis!",
    "Kostenlose Chips werden komplett empfangen.",
    "Möchten Sie, dass Posting auf Facebook?",
    // 9 Chinese, simplified
    "玩得还开心吗？\n喜欢这个游戏的话，\n就去帮我们评个分吧！",
    "要放弃游戏吗？",
    "要结束游戏吗？",
    "已到达下注限制，不能再下注。",
    "所持有的代币不足，请使用代币商店。",
    "请以特价购买代币。",
    "已领取全部免费代币。",
    "您希望发布在Facebook？",
    // 10 Italian
    "Ti è piaciuto il gioco?\nLascia una recensione se\nti è piaciuto.",
    "Vuoi abbandonare il gioco?",
    "Vuoi chiudere il gioco?",
    "Non puoi più scommettere perché\nhai raggiunto il MASSIMO.",
    "Non hai più chips. Vai al Negozio.",
    "Compra chips a un\nprezzo speciale!",
    "Chips gratuite ricevute.",
    "Volete Diffusione su Facebook?",
    // 11 Thai
    "คุณสนุกกับเกมหรือไม่?\nโปรดให้คะแนนเราถ้าคุณชอบเกม",
    "คุณแน่ใจว่า\nคุณต้องการที่จะยกเลิกเกมนี้หรือไม่?",
    "คุณแน่ใจหรือว่า\nต้องการที่จะปิดเกมหรือไม่?",
    "ไม่สามารถเดิมพันได้อีก\nเนื่องจากใช้สิทธิ์การเดิมพันครบแล้ว",
    "มีชิปไม่เพียงพอกรุณาไปที่ชิปสโตร์",
    "ซื้อชิปในราคาพิเศษ!",
    "ได้รับชิปฟรีเต็มแล้ว",
    "คุณต้องการให้โพสต์ใน Facebook?",
    // 12 Indonesian
    "Apakah Anda menikmati\npermainan? Silahkan lihat\njika Anda menyukai permainan",
    "Apakah anda ingin kehilangan\npermainan?",
    "Apakah anda yakin ingin\nmenutup permainan ini?",
    "Anda tidak dapat betting lagi karena telah\nmencapai maksimal kesempatan betting.",
    "Chip tidak mencukupi.\nSilakan pergi ke Toko Chip.",
    "Belilah chip dengan\nharga spesial!",
    "Chip gratis telah berhasil diterima.",
    "Apakah Anda ingin Posting di Facebook?",
    // 13 Vietnamese
    "Bạn có thích trò chơi không?\nVui lòng để lại đánh giá nếu\nbạn thích.",
    "Bạn có muốn từ bỏ trò\nchơi không?",
    "Bạn có muốn kết thúc trò\nchơi không?",
    "Bạn không thể đặc cược thêm nếu bạn đã\nđạt mức TỐI ĐA.",
    "Không đủ thẻ. Vui lòng đến Cửa hàng Thẻ.",
    "Mua các thẻ với\ngiá đặc biệt!",
    "Đã nhận được toàn bộ các thẻ miễn phí.",
    "Bạn có muốn viết bài trên Facebook?",
    // 14 Hindi
    "क्या अपने खेल का आनंद\nलिया? कृपया अगर अच्छा\nलगा तो समीक्षा करे",
    "क्या आप खेल के अधिकार\nखो देना चाहते है?",
    "क्या आप चाहते है अपना खेल\nबंद करना निश्चत करे?",
    "आप अधिकतम पर पहुंच गया है,\nक्योंकि आप अब और शर्त नहीं कर सकते",
    "अपर्याप्त चिप्स. चिप की दुकान के लिए जाओ.",
    "विशेष मूल्य में चिप्स खरीदें!",
    "फ्री चिप्स सफलतापूर्वक प्राप्त किया गया है",
    "आप फेसबुक पर पोस्ट करना चाहते हैं?",
    // 15 Turkish
    "Oyunda eğlendiniz mi?\nEğer oyunu beğendiyseniz\nlütfen değerlendirme yapın.",
    "Hükmen kaybetmek istiyor\nmusun?",
    "Oyunu kapatmak istediğinizden\nemin misiniz?",
    "Sen devamını MAX ulaştınız\ndaha bahse olamaz.",
    "Yetersiz levhalar. Çip dükkana gidin.",
    "Özel bir fiyata\nlevhalar alın!",
    "Ücretsiz levhalar tamamen elde edildikleri.",
    "Facebook'ta Gönderme gibi misiniz?",
};

namespace {

// code holds two letters and a closing zero, and only the letters are compared. A third letter
// from the host is ignored, so "kor" selects Korean just as "ko" does.
struct LanguageCode {
    char code[3];
    std::int8_t index;
};

// "zh" is decided by the region of the locale text.
constexpr LanguageCode kCodes[] = {{"ko", 0},  {"ja", 2},  {"es", 4},  {"ru", 5},  {"pt", 6},  {"fr", 7}, {"de", 8},
                                   {"it", 10}, {"th", 11}, {"in", 12}, {"vi", 13}, {"hi", 14}, {"tr", 15}};
constexpr std::int8_t kChineseTraditional = 3;
constexpr std::int8_t kChineseSimplified = 9;

} // namespace

// Copies both texts into zero-filled buffers, so that fixed positions can be read afterwards
// without length checks; whatever a short text does not reach reads as zero. It changes no shared
// state, so setCountryLang can call it on a host thread and post only the result.
std::int8_t language_for(std::string_view languageCode, std::string_view localeText) {
    // Oversized fields count as empty, as do codes shorter than the two letters compared.
    char code[4] = {};
    char locale[16] = {};
    // The empty check matters because a default string_view has a null data pointer, which memcpy
    // must not be given even for zero bytes.
    if (!languageCode.empty() && languageCode.size() <= 3) {
        std::memcpy(code, languageCode.data(), languageCode.size());
    }
    // A text of 16 characters or more is dropped whole, not cut to fit, so no region is read from
    // it.
    if (!localeText.empty() && localeText.size() <= 15) {
        std::memcpy(locale, localeText.data(), localeText.size());
    }
    // Chinese is settled before the loop because kCodes has no row for it; without this branch
    // "zh" would end in English.
    if (code[0] == 'z' && code[1] == 'h') {
        // In "zh_TW" the region letters sit at positions 3 and 4, which gives index 3. "zh_CN", or
        // an empty locale, gives 9.
        return locale[3] == 'T' && locale[4] == 'W' ? kChineseTraditional : kChineseSimplified;
    }
    // No two rows share their letters, so the order of the rows does not matter. The comparison is
    // case-sensitive: "KO" matches nothing.
    for (const LanguageCode& entry : kCodes) {
        if (code[0] == entry.code[0] && code[1] == entry.code[1]) {
            return entry.index;
        }
    }
    // "en" has no row of its own and arrives here as well, together with empty, oversized and
    // unknown codes.
    return kLanguageEnglish;
}

// The array sizes in the parameters are not enforced, so the caller must pass a zero-terminated
// text or at least 4 and 16 readable bytes. Unlike setCountryLang, this writes ex_cLanguage at
// once on the calling thread instead of posting the change to the frame thread.
void setLanguage(const char languageCode[4], const char localeText[16]) {
    // strnlen stops at the size of the field. A field filled to the end without a zero counts as 4
    // or 16 characters, which language_for then treats as empty.
    std::int8_t index = language_for(std::string_view(languageCode, strnlen(languageCode, 4)),
                                     std::string_view(localeText, strnlen(localeText, 16)));
    // Only the upper bound needs a test, as kCodes holds no negative index.
    ex_cLanguage = index < kLanguageCount ? index : kLanguageEnglish;
    // Messages queued before the change are lost, so one that must survive has to be queued after
    // this call.
    clearMessages();
}

// Never returns null. The text is a string literal that the caller must not free, and a kept
// pointer stays in the old language after a change, so look the text up again.
const char* lang_desc(int k) {
    // ex_cLanguage is shared and can be written elsewhere, so its range is checked at each read
    // and not only in setLanguage.
    int language = ex_cLanguage >= 0 && ex_cLanguage < kLanguageCount ? ex_cLanguage : kLanguageEnglish;
    // Without this check, k = 8 would show the first text of the next language, and in the last
    // block it would read past the table.
    if (k < 0 || k >= kLangTexts) {
        return "";
    }
    // With eight texts to a block, language 2 and k = 3 read element 19, the Japanese text for the
    // bet limit.
    return ex_cLangDesc[language * kLangTexts + k];
}
