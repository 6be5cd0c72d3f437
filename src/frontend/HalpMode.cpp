/*
 * Holds the help texts in two languages and shows the one for a tapped item. The item number is
 * the shared key: it picks the text from the info arrays, is kept in selectnum, and picks the
 * image to tint. The saved language is read on each tap, so a change of language shows from the
 * next tap on.
 */
#include "frontend/HalpMode.h"

#include "persistence/SaveManager.h"

namespace {

// The position in this list is the item number, so the order must match kEnglish and the image
// list: BET is entry 4 here, entry 4 there and image[4]. A forgotten entry would still compile and
// leave the last item's text empty.
constexpr std::array<std::string_view, HalpMode::kItems> kJapanese = {
    "\n\n知りたい箇所をタップすると、\n説明が表示されます。",
    "WIN\n\n今回獲得したメダル数です。\nメダルは「KEM」というゲーム内通貨を\n使用します。",
    "MEDALS\n\n現在所持しているメダル数です。\nメダルは「KEM」というゲーム内通貨を\n使用します。",
    "LINES\n\n有効ラインは25通りです。",
    "BET\n\n1ラインにベットするメダル数です。\n左右をタップし\u3000ベット額を決めます。\nメダルは「KEM」というゲーム内通貨を\n使用します。",
    "TOTAL BET\n\nスピンするために必要なメダル数です。\nメダルは「KEM」というゲーム内通貨を\n使用します。",
    "SPIN\n\nタップするとリールが回転し、\nゲームを開始します。",
    "AUTO\n\n回数を選ぶと自動でスピンを開始します。\n自動でスピンしている時に\n再度タップすると終了します。",
    "ZORAYA\n\nダーツバーの看板ホステス、ゾラヤです。\nダーツの腕前はお店でいちばん。",
    "HOME\n\nタップするとタイトル画面に戻ります。",
    "PAYS\n\nタップするとゲームの説明を表示します。",
    "TIME BONUS\n\nアイコンが有効な時にタップすると、\nメダルを獲得します。\nメダルは「KEM」というゲーム内通貨を\n使用します。",
    "GET MEDALS\n\nタップすると広告動画を再生します。\n再生が終了するとメダル獲得できます。\nメダルは「KEM」というゲーム内通貨を\n使用します。",
    "オプションアイコン\n\nオプション画面に移行します。",
};

// BET and GET MEDALS are each written as two adjacent literals that join into one entry; a comma
// between the halves would make fifteen entries and stop the build.
constexpr std::array<std::string_view, HalpMode::kItems> kEnglish = {
    "\n\nTap the place you want to know to display the explanation.",
    "WIN\n\nIt is the number of medals acquired this time. Medals use the in-game currency \"KEM\".",
    "MEDALS\n\nIt is the number of medals currently possess. Medals use the in-game currency \"KEM\".",
    "LINES\n\nThere are 25 active lines.",
    "BET\n\nIt is the number of medals bet on one line. Tap left and right to decide the amount. Medals use the "
    "in-game currency \"KEM\".",
    "TOTAL BET\n\nIt is the number of medals necessary to spin. Medals use the in-game currency \" KEM\".",
    "SPIN\n\nTap to rotate the reel and start the game.",
    "AUTO\n\nIf you select the number, it will automatically start spinning. \nTap again to exit Auto.",
    "ZORAYA\n\nZoraya, the star hostess of the darts bar. Nobody in the house throws a better dart.",
    "HOME\n\nTap to return to title screen.",
    "PAY TABLE\n\nTap to display the description of the game.",
    "TIME BONUS\n\nIf you tap when the icon is valid you will earn medals. Medals use the in-game currency \"KEM\".",
    "GET MEDALS\n\nTap to play ad video. \nYou can earn medals when playback is over. Medals use the in-game currency "
    "\"KEM\".",
    "OPTION ICON\n\nTap to go to the option screen.",
};

}  // namespace

const std::array<std::string_view, HalpMode::kItems>& HalpMode::JapaneseTexts() { return kJapanese; }
const std::array<std::string_view, HalpMode::kItems>& HalpMode::EnglishTexts() { return kEnglish; }

// Copies the constant texts into each instance's own strings, which OnclickInfo reads; changing
// info or infoEnglish later affects that instance only.
HalpMode::HalpMode() {
    for (int i = 0; i < kItems; ++i) {
        info[static_cast<std::size_t>(i)] = kJapanese[static_cast<std::size_t>(i)];
        infoEnglish[static_cast<std::size_t>(i)] = kEnglish[static_cast<std::size_t>(i)];
    }
}

void HalpMode::OnclickInfo(int num) {
    if (num < 0 || num >= kItems) return;  // a tap area without a text
    selectnum = num;
    // A stored value other than 0 or 1 leaves the label's text alone, but the selection and the
    // tint below still change.
    const int language = SaveManager::LoadLanguageType();
    if (helpInfoText) {
        if (language == 0) helpInfoText->text = info[static_cast<std::size_t>(num)];
        else if (language == 1) helpInfoText->text = infoEnglish[static_cast<std::size_t>(num)];
    }
    OnclickInfoImage(num);
}

void HalpMode::OnclickInfoImage(int num) {
    // Starts at 1 because entry 0 belongs to no element, and also stops at the list's end, so a
    // shorter image list is fine. With num 0 or 13 no index matches, which turns all twelve white
    // and so clears the previous tint.
    for (std::size_t i = 1; i <= 12 && i < image.size(); ++i) {
        if (!image[i]) continue;
        image[i]->color = static_cast<int>(i) == num ? platform::Color{1, 1, 0, 1} : platform::Color{1, 1, 1, 1};
    }
}
