// The Japanese player texts. Every TextId once; see PlayerTexts.h.
#include "texts/PlayerTexts.h"

namespace {
using texts_detail::Entry;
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
    {TextId::PayRoleScatter, "スキャッター：どこでも3つでフリースピン{0}回"},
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

    {TextId::TitleLanguageKey, "言語：日本語"},
    {TextId::TitleSubtitle, "ダーツバー  ★  ビデオスロット"},
    {TextId::TitleWindowBack, "もどる"},
    {TextId::TitleCautionHeader, "Ver1.0.3以前をご利用いただいた\nユーザー様へのご注意"},
    {TextId::TitleCautionBody,
     "ネットワークシステムの改変により、メールアドレスを使用した\nアカウントはご利用いただけません。タイトル画面の\n"
     "「NETWORK」より新しいアカウントの作成をお願いいたします。\n\n※これまでに貯めたメダルは当アプリでアカウントを作成後、\n"
     "引き続きご利用いただけます。"},
    {TextId::TitleNoticeHeader, "オンラインアカウントサービス終了のお知らせ"},
    {TextId::TitleNoticeBody,
     "いつもご利用いただき、誠にありがとうございます。\n\n"
     "オンラインアカウントサービスは、2023年3月31日をもちまして\n終了いたしました。\n\n"
     "ビデオスロットは、これからもスタンドアロンのアプリとして\nお楽しみいただけます。\n\n"
     "ご登録いただいたお客様の個人情報は、すべて消去いたします。"},

    {TextId::OptionHeader, "オプション"},
    {TextId::OptionSound, "サウンド"},
    {TextId::OptionMusic, "BGM"},
    {TextId::OptionEffects, "効果音"},
    {TextId::OptionMuted, "消音中（M）"},
    {TextId::OptionLanguage, "言語"},
    {TextId::OptionProfile, "プロフィール"},
    {TextId::OptionCredits, "クレジット"},
    {TextId::OptionCancel, "キャンセル"},
    {TextId::OptionClose, "とじる"},
    {TextId::OptionMakerPlate, "制作：ダーツバー・ゲームス"},
    {TextId::OptionSchoolPlate, "協力：バーアーツ・アカデミー"},
    {TextId::OptionStaff, "企画・グラフィック・サウンド・プログラム：ダーツバー制作チーム"},
    {TextId::OptionLinkQuestion, "外部のサイトを開きます。\nよろしいですか？"},
    {TextId::OptionLinkYes, "はい"},
    {TextId::OptionLinkNo, "いいえ"},
    {TextId::OptionNoLink, "（このビルドにはリンクがありません）"},
    {TextId::OptionProfileName, "名前：ゾラヤ"},
    {TextId::OptionProfileJob, "お仕事：ダーツバーの看板娘"},
    {TextId::OptionProfileCocktail, "得意なカクテル：ピンクマティーニ"},
    {TextId::OptionProfileDarts, "ダーツ：ブル狙いの名人"},
    {TextId::OptionProfileSays, "ひとこと：今夜もいっしょに遊ぼうね♪"},
    {TextId::OptionKeysClose, "もどる"},

    {TextId::RecallTitle, "プレイ履歴"},
    {TextId::RecallHeadTime, "時刻"},
    {TextId::RecallHeadReels, "リール"},
    {TextId::RecallHeadLineBet, "1ライン"},
    {TextId::RecallHeadTotalBet, "合計BET"},
    {TextId::RecallHeadWin, "獲得"},
    {TextId::RecallHeadLines, "当たりライン"},
    {TextId::RecallSealLegend, "検証済み：記録の乱数で\n同じ結果を再現"},
    {TextId::RecallEmpty, "まだプレイの記録がありません。\nSPINを押してゲームを始めましょう！"},
    {TextId::RecallNewer, "◀ 新しい記録"},
    {TextId::RecallOlder, "古い記録 ▶"},

    {TextId::SessionTitle, "今回のプレイ"},
    {TextId::SessionTimePlayed, "プレイ時間"},
    {TextId::SessionSpins, "スピン数"},
    {TextId::SessionStaked, "BETしたメダル"},
    {TextId::SessionWon, "獲得したメダル"},
    {TextId::SessionNet, "収支"},
    {TextId::SessionReceived, "無料で受け取ったメダル"},

    {TextId::RecallBalanceHead, "メダル（{0}）"},
    {TextId::RecallPage, "{0} ページ"},
    {TextId::RecallFreeSpinsLeft, "残り {0} 回"},
    {TextId::RecallFreeSpin, "フリースピン\n{0}"},
    {TextId::RecallScatter, "スキャッター"},
    {TextId::RecallMoreLines, "  他{0}件"},
    {TextId::RecallLinesNotRecorded, "ラインの記録なし"},
    {TextId::RecallRetrigger, "リトリガー！ +{0}回"},
    {TextId::RecallFreeSpinsWonCount, "フリースピン {0}回 獲得！"},
    {TextId::RecallFreeSpinsWon, "フリースピン獲得！"},
    {TextId::RecallToSeriesTotal, "フリースピン合計へ"},
    {TextId::RecallSeriesTotal, "フリースピン合計"},
    {TextId::RecallSeriesTotalOfSpins, "フリースピン合計（{0}回）"},
    {TextId::RecallBonusGame, "ボーナスゲーム"},
    {TextId::RecallJackpot, "ジャックポット"},
    {TextId::RecallTimeBonus, "タイムボーナス"},
    {TextId::RecallRewardedVideo, "動画視聴ボーナス"},
    {TextId::RecallDataReset, "データリセット"},
    {TextId::RecallAdjustment, "メダル調整"},

    {TextId::SessionSummary, "今回のプレイ  {0}   {1}回   BET {2}   獲得 {3}   収支 {4}"},
    {TextId::SessionSummaryOneSpin, "今回のプレイ  {0}   {1}回   BET {2}   獲得 {3}   収支 {4}"},

    {TextId::BonusMedalsWon, "+{0} 枚"},
    {TextId::BonusNothingWaiting, "ボーナスゲームはありません"},
    {TextId::BonusStage, "{0}段目"},
    {TextId::BonusNoPrize, "ハズレ…"},
    {TextId::BonusJackpotChance, "ジャックポットチャンス！"},
    {TextId::BonusNextStage, "次のステージへ！"},
    {TextId::BonusNoJackpot, "残念… ジャックポットならず"},
    {TextId::BonusMultiplierWin, "{0} 獲得！"},
    {TextId::BonusJackpot, "ジャックポット！"},

    {TextId::DartsModeTitle, "ダーツモード"},
    {TextId::DartsScoreCaption, "スコア"},
    {TextId::DartsRoundCaption, "ラウンド"},
    {TextId::DartsThrow, "投げる！"},
    {TextId::DartsPickGlass, "グラスを1つ選んでね！"},
    {TextId::FeatureBackToSlot, "スロットへ戻る"},
    {TextId::DartsBonusWon, "ボーナスゲーム獲得！"},
    {TextId::DartsToBonus, "ボーナスへ ▶"},
    {TextId::DartsToGlassGame, "グラスゲームへ ▶"},
    {TextId::DartsModeEntered, "ダーツモード突入！"},

    {TextId::BonusTitle, "ボーナスゲーム"},
    {TextId::BonusJackpotChanceTitle, "ジャックポットチャンス"},
    {TextId::BonusMedalsCaption, "メダル"},

    {TextId::FreeSpinStart, "フリースピン スタート！"},
    {TextId::FreeSpinWon, "フリースピン獲得！"},
    {TextId::FreeSpinChooseShaker, "シェイカーを選んでね！"},
    {TextId::FreeSpinCongratulations, "おめでとう！"},
    {TextId::FreeSpinCaption, "フリースピン"},

    {TextId::SaveRecoveredBalance, "セーブデータのメダル数が読めなかったため、最後に記録されたプレイのあとのメダル数 {0} に戻しました。"},
    {TextId::SaveFreshBalance, "セーブデータのメダル数が読めず、プレイの記録もないため、{0} から始めます。"},
    {TextId::SaveChainBroken, "メダルの記録が合いません（{0} の記録 {1}）。記録は調べられるようにそのまま残してあります。"},
    {TextId::SaveChainBrokenBalanceSet,
     "メダルの記録が合いません（{0} の記録 {1}）。記録が示すメダル数 {2} に戻しました。"
     "記録は調べられるようにそのまま残してあります。"},
    {TextId::SaveFreeSpinStateSet, "フリースピンの状態が記録と合わなかったため、記録のとおりに戻しました（{0}）。"},
    {TextId::SaveRewardRefused, "記録にない報酬はお支払いできません（{0}）。"},
    {TextId::SaveFindingSeparator, "、"},
    {TextId::SaveFindingFreeSpinsLeft, "残りフリースピン {0} 回{1}、記録では {2} 回{3}"},
    {TextId::SaveFindingAwardMark, "（当選の印つき）"},
    {TextId::SaveFindingAwardToDraw, "（これから抽選する当選つき）"},
    {TextId::SaveFindingSeriesSum, "フリースピン合計 {0}、その回転で獲得したのは {1}"},
    {TextId::SaveFindingVideoRewards, "動画の報酬 {0} 回分、記録では視聴済みで未払いは {1} 回"},
    {TextId::SaveFindingBonusGame, "グラスで選ばれていないグレード {0} のボーナスゲーム"},
    {TextId::SaveFindingDartsStage, "どのスピンの記録にもない段階 {0} のダーツモード"},
    {TextId::SaveFindingDartsPoints, "ダーツの得点 {0}、スピンの抽選では {1}"},
};
static_assert(texts_detail::Complete(kJapanese), "every TextId needs exactly one non-empty Japanese text");

struct Table {
    std::string_view text[static_cast<std::size_t>(TextId::Count)];
    constexpr Table() : text{} {
        for (const Entry& e : kJapanese) text[static_cast<std::size_t>(e.id)] = e.text;
    }
};
constexpr Table kTable;
}  // namespace

std::string_view texts_detail::Japanese(TextId id) { return kTable.text[static_cast<std::size_t>(id)]; }
