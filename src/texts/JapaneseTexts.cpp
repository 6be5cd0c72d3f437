// The Japanese player texts. Every TextId once; see PlayerTexts.h.
#include "texts/PlayerTexts.h"

namespace {
using texts_detail::Entry;
// Entries may stand in any order, because Table places each text by its id. A new TextId needs an
// entry here, and ids with the same words, such as ListSeparator and ListLastSeparator, still need
// one each, since the check below goes by id. The numbers in the marks follow the order of the
// callers' values: BonusPanelAward with "3" and "50" becomes 3段目で「50倍」獲得, so a sentence may move
// its marks about but not renumber them. The array is constexpr so that both the check and Table
// can read it while compiling.
constexpr Entry kJapanese[] = {
    {TextId::HelpIntro, "\n\n知りたい箇所をクリックすると、\n説明が表示されます。"},
    {TextId::HelpWin, "WIN\n\n今回獲得したメダル数です。\nメダルは「KEM」というゲーム内通貨を\n使用します。"},
    {TextId::HelpMedals, "MEDALS\n\n現在所持しているメダル数です。\nメダルは「KEM」というゲーム内通貨を\n使用します。"},
    {TextId::HelpLines, "LINES\n\n有効ラインは25通りです。"},
    {TextId::HelpBet,
     "BET\n\n1ラインにベットするメダル数です。\n左右をクリックし\u3000ベット額を決めます。\nメダルは「KEM」というゲーム内通貨を\n使用します。"},
    {TextId::HelpTotalBet, "TOTAL BET\n\nスピンするために必要なメダル数です。\nメダルは「KEM」というゲーム内通貨を\n使用します。"},
    {TextId::HelpSpin, "SPIN\n\nクリックするとリールが回転し、\nゲームを開始します。"},
    {TextId::HelpAuto, "AUTO\n\n回数を選ぶと自動でスピンを開始します。\n自動でスピンしている時に\n再度クリックすると終了します。"},
    {TextId::HelpHostess, "ZORAYA\n\nダーツバーの看板ホステス、ゾラヤです。\nダーツの腕前はお店でいちばん。"},
    {TextId::HelpHome, "HOME\n\nクリックするとタイトル画面に戻ります。"},
    {TextId::HelpPays, "PAYS\n\nクリックするとゲームの説明を表示します。"},
    {TextId::HelpTimeBonus,
     "TIME BONUS\n\nアイコンが有効な時にクリックすると、\nメダルを獲得します。\nメダルは「KEM」というゲーム内通貨を\n使用します。"},
    {TextId::HelpGetMedals,
     "GET MEDALS\n\nクリックすると広告動画を再生します。\n再生が終了するとメダル獲得できます。\nメダルは「KEM」というゲーム内通貨を\n使用します。"},
    {TextId::HelpOptionIcon, "オプションアイコン\n\nオプション画面に移行します。"},
    {TextId::HelpHistory,
     "HISTORY\n\nリールが止まっている時にクリックすると、\n最近のスピンの記録（リール、ベット、獲得、\n前後のメダル数）を見られます。"},
    {TextId::HelpSession,
     "SESSION\n\nリールの下の行は今回のプレイのまとめです。\nプレイ時間、スピン数、ベットと獲得、\n収支を表示します。"},
    {TextId::HelpStopWhen,
     "STOP WHEN\n\nオートの回数の横で、フリースピン獲得時、\n大当たりの時、メダルが選んだ数だけ\n減った時にオートを止められます。"},
    {TextId::HelpKeys,
     "キー操作\n\nSpace・Enterでスピン、←→・－＋でベット、Aオート、\nHヘルプ、P配当表、R履歴、Mミュート、F11・Alt+Enterで全画面。\n"
     "Tabでフォーカス枠、矢印で移動、Enter・Spaceで決定、\nEscで画面を閉じる・終了。ゲームパッド：A決定、B戻る、十字キー移動。"},

    {TextId::RatePrompt, "星をクリックして評価をお願いします"},
    {TextId::RateThanks, "ご協力ありがとうございました"},
    {TextId::NotEnoughMedals, "メダルが不足しています"},
    {TextId::BackHome, "ゲームを終了して\nタイトルにもどります"},
    {TextId::KemCreditHint, "KEMとCREDITを変更するには\nクリックしてください。"},

    {TextId::TitleHint, "STARTをクリックしてプレイ"},
    {TextId::OptionHostessHint, "ゾラヤをクリックしてね！"},
    {TextId::RecallCloseHint, "クリックで閉じる"},
    {TextId::FreeSpinTapToStart, "クリックしてスタート"},
    {TextId::FreeSpinTapToContinue, "クリックして続ける"},

    {TextId::QuitQuestion, "ゲームを終了しますか？"},
    {TextId::QuitButton, "終了"},
    {TextId::CancelButton, "キャンセル"},

    {TextId::AutoStopFreeSpins, "オートプレイ停止：フリースピン獲得"},
    {TextId::AutoStopBigWin, "オートプレイ停止：大当たり（ベットの{0}倍）"},
    {TextId::AutoStopBalanceDrop, "オートプレイ停止：残高が{0}枚減少"},
    {TextId::AutoStopBetLowered, "オートプレイ停止：ベットを{0}に下げました"},

    {TextId::SaveNotice, "セーブできません: {0}。\nセーブ済みのデータはそのままです。もう一度試すか、ゲームを終了してください。"},
    {TextId::SaveReasonFull, "ディスクがいっぱいです"},
    {TextId::SaveReasonReadOnly, "セーブファイルに書き込めません"},
    {TextId::SaveReasonBusy, "ほかのプログラムがセーブファイルを使っています"},
    {TextId::SaveReasonIo, "ディスクの読み書きでエラーが起きました"},
    {TextId::SaveReasonDamaged, "セーブファイルが壊れています"},
    {TextId::SaveReasonUnexpected, "保存中に思わぬエラーが起きました"},
    {TextId::PayRoleWild, "WILD：ハート以外のすべての絵柄の代わり。フリースピン中はリール全体に広がり、最後まで残ります"},
    {TextId::PayRoleScatter, "スキャッター：どこでも3つで\nフリースピン{0}回"},
    {TextId::PayRoleNotInPlay, "このゲームのリールには出ません"},
    {TextId::ListSeparator, "・"},
    {TextId::ListLastSeparator, "・"},
    {TextId::DartsResultTitle, "結果"},
    {TextId::DartsTonTitle, "100点突破！"},
    {TextId::DartsResultDart1, "1投目   {0}   {1} 点"},
    {TextId::DartsResultDart2, "2投目   {0}   {1} 点"},
    {TextId::DartsResultDart3, "3投目   {0}   {1} 点"},
    {TextId::DartsResultTotal, "合計 {0} 点"},
    {TextId::DartsBelowTonNote, "100点以上でグラスゲームへ！\n10個のグラスからボーナスカードを見つければ\nボーナスゲームでメダル獲得のチャンス"},
    {TextId::DartsTonNote, "グラスゲームへ進めます！\n10個のグラスから1つ選んで、ボーナスカードなら\nボーナスゲームでメダル獲得のチャンス"},
    {TextId::LastGamePaid, "前回のゲームの配当 {0}（残高に加算済み）"},
    {TextId::LastBonusPaid, "ボーナスゲームの配当 {0}（残高に加算済み）"},
    {TextId::LastJackpotPaid, "ジャックポットの配当 {0}（残高に加算済み）"},
    {TextId::LastFreeSpinsTakenUp, "フリースピン再開：残り{0}回　これまでの獲得 {1}"},

    {TextId::BonusPanelAward, "{0}段目で「{1}倍」獲得"},
    {TextId::BonusJackpotAward, "JackpotChanceで「{0}」獲得"},

    {TextId::RealityCheckTitle, "プレイ時間のお知らせ"},
    {TextId::RealityCheckBody, "{0}プレイしています。\n今回のスピン {1}回、収支 {2}枚です。"},
    {TextId::RealityCheckContinue, "続ける"},
    {TextId::RealityCheckStopAuto, "オートを止める"},
    {TextId::RealityCheckQuit, "終了"},

    {TextId::KeysTitle, "キー操作"},
    {TextId::KeysList,
     "Space / Enter\tスピン\n"
     "← / →、－ / ＋\tベットの変更\n"
     "A\tオートスピン\n"
     "H\tヘルプ\n"
     "P\t配当表\n"
     "R\t履歴\n"
     "M\tミュート\n"
     "F11 / Alt+Enter\t全画面\n"
     "Tab / Shift+Tab\tフォーカス枠の表示、次 / 前へ\n"
     "矢印キー\tフォーカス枠の移動\n"
     "Enter / Space\t枠のボタンを押す\n"
     "Escape\t枠を消す、画面を閉じる、終了\n"
     "ゲームパッド\tA 決定、B 戻る、十字キー 移動"},
    {TextId::KeysListDevelopment, "F1\tフレーム時間（開発版）"},

    {TextId::OptionReduceFlashing, "点滅を抑える"},
    {TextId::OptionRealityCheck, "プレイ時間のお知らせ"},
    {TextId::OptionOn, "オン"},
    {TextId::OptionOff, "オフ"},
    {TextId::OptionMinutes, "{0}分"},
    {TextId::LabelHome, "ホーム"},
    {TextId::LabelPays, "配当表"},
    {TextId::LabelHelp, "ヘルプ"},
    {TextId::LabelCloseHelp, "ヘルプ終了"},
    {TextId::LabelHistory, "履歴"},
    {TextId::LabelGetMedals, "メダル獲得"},
    {TextId::LabelAuto, "オート"},
    {TextId::LabelYes, "はい"},
    {TextId::LabelCancel, "キャンセル"},
    {TextId::LabelClose, "閉じる"},
    {TextId::LabelSend, "送信"},
    {TextId::CaptionWin, "獲得"},
    {TextId::CaptionMedals, "メダル"},
    {TextId::CaptionCredits, "クレジット"},
    {TextId::CaptionTotalBet, "合計ベット"},
    {TextId::CaptionLines, "ライン"},
    {TextId::CaptionBetPerLine, "1ラインのベット"},
    {TextId::DebugSymbolBonus, "ボーナス"},
    {TextId::DebugSymbolFreeSpin, "フリー"},
    {TextId::DebugSymbolWild, "WILD"},
    {TextId::DebugSymbolBull, "ブル"},
    {TextId::DebugSymbolDarts, "ダーツ"},
    {TextId::DebugSymbolShirt, "シャツ"},
    {TextId::DebugSymbolCocktail, "カクテル"},
    {TextId::DebugSymbol18, "18"},
    {TextId::DebugSymbol19, "19"},
    {TextId::DebugSymbol20, "20"},
    {TextId::DebugSymbolDartsBoard, "ダーツ版"},
    {TextId::DebugTeaseNormal, "通常回転"},
    {TextId::DebugTeaseWildSlow, "ワイルド煽り低速"},
    {TextId::DebugTeaseReverse, "逆順に停止"},
    {TextId::DebugTeaseFreedom, "フリーダム煽り"},
    {TextId::DebugTeaseReel5, "5番リール煽り"},
    {TextId::DebugTeaseSlow4, "4番リール低速煽り"},
    {TextId::DebugTeaseSlow45, "4，5番リール低速煽り"},
    {TextId::DebugTeaseFreeSpinCertain, "フリースピン確定"},
    {TextId::DebugTeaseHigh4, "4番リール高速煽り"},
    {TextId::DebugTeaseHigh45, "4，5番リール高速煽り"},
    {TextId::DebugTeasePincer, "はさみ停止"},
    {TextId::DebugDartsNone, "なし"},
    {TextId::DebugDartsReel, "{0}番リールワイルド"},
    {TextId::DebugDartsReels, "{0}番リールワイルド"},
    {TextId::DebugPresetNone, "なし"},
    {TextId::DebugPresetHit, "[成功]なし + {0}"},
    {TextId::DebugPresetFalse, "[ガセ]なし + {0}"},
    {TextId::DebugMenuTitle, "デバッグメニュー"},
    {TextId::DebugForcedStopsButton, "出目強制設定"},
    {TextId::DebugForcedNoticesButton, "予告強制設定"},
    {TextId::DebugNormalSpeed, "通常回転 (秒/コマ)"},
    {TextId::DebugTeaseSpeed, "煽り回転 (秒/コマ)"},
    {TextId::DebugStopSteps, "停止コマ数 (10 = 標準)"},
    {TextId::DebugEffectStartSteps, "演出開始までのコマ数"},
    {TextId::DebugDartsWeight, "ダーツモード突入の重み"},
    {TextId::DebugDartsWeightShipped, "出荷時のまま"},
    {TextId::DebugForcedStopsTitle, "出目強制"},
    {TextId::DebugFollowToggle, "抽選に従わず、この出目で止める"},
    {TextId::DebugReelCaption, "{0}番リール"},
    {TextId::DebugTypeHint, "数字をクリックしてキーで入力、±10で10ずつ"},
    {TextId::DebugForcedNoticesTitle, "予告強制"},
    {TextId::DebugForceNotices, "予告を強制する"},
    {TextId::DebugUsePreset, "プリセットを使う"},
    {TextId::DebugFirstHalf, "前半予告"},
    {TextId::DebugCutIn, "カットイン"},
    {TextId::DebugWeak, "弱"},
    {TextId::DebugStrong, "強"},
    {TextId::DebugFrame, "枠エフェクト"},
    {TextId::DebugBlue, "青"},
    {TextId::DebugGreen, "緑"},
    {TextId::DebugRed, "赤"},
    {TextId::DebugHeart, "ハート"},
    {TextId::DebugSecondHalf, "後半煽り"},
    {TextId::DebugReelTease, "リール煽り"},
    {TextId::DebugStopTease, "停止煽り"},
    {TextId::DebugWildTease, "ワイルド煽り"},
    {TextId::DebugDartsNotice, "ダーツ予告"},
    {TextId::DebugDarts, "ダーツ"},
    {TextId::DebugBack, "戻る"},
    {TextId::DebugClose, "閉じる"},
};
// Complete is consteval, so the compiler walks the table and a failed check stops the build. It
// first compares the number of entries with TextId::Count, then marks each id as seen and rejects
// a repeated id, an id at or past Count, or an empty text. The right number without a repeat
// leaves no id out: with three ids and three entries, leaving out id 2 means that some other id
// stands twice, and that is caught.
static_assert(texts_detail::Complete(kJapanese), "every TextId needs exactly one non-empty Japanese text");

// Rearranges the list into an array indexed by id, so that a lookup is one array access instead of
// a search. HelpIntro is the first enumerator, value 0, and HelpWin is 1, so their texts land in
// text[0] and text[1] wherever their entries stand. Reordering the enum moves the slots along with
// it at the next build.
struct Table {
    // Count is the last enumerator and so equals the number of ids before it; valid indexes run
    // from 0 to Count - 1. An enumerator put after Count would have no slot.
    std::string_view text[static_cast<std::size_t>(TextId::Count)];
    // text{} starts every slot as an empty view. An id without an entry would therefore read as
    // empty text rather than fail here, which is why the check above compares the number of
    // entries.
    constexpr Table() : text{} {
        // Only the view is stored, pointing at the string literal, so no characters are copied. A
        // later entry with the same id would silently replace the earlier one here; refusing that
        // is left to the check above. An id past the array would be a compile error, since the
        // table is built as a constant.
        for (const Entry& e : kJapanese) text[static_cast<std::size_t>(e.id)] = e.text;
    }
};
// constexpr makes the compiler run the constructor, so the table is finished before any code of
// the program runs. Initialisers of static objects in other files can therefore look up texts here
// without depending on the order of initialisation.
constexpr Table kTable;
}  // namespace

// Indexes without a range test, so the id must be below TextId::Count; PlayerText refuses larger
// ids before it comes here, and a direct caller has to do the same. The returned view points into
// a string literal and stays valid for the whole run, so callers may keep it without copying the
// text.
std::string_view texts_detail::Japanese(TextId id) { return kTable.text[static_cast<std::size_t>(id)]; }
