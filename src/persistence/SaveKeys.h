#pragma once
// Every key of the save store, grouped by the part of the game that owns it:
// the part that writes it and answers for what it means. SaveManager reads
// and writes them (it is a SaveKeys); SaveKeyRows() lists them all with
// their owner, so a key no table row names is a key nobody owns.
//
// Owners:
//   Session        play mode and the version that wrote the save (start-up)
//   MachineState   the rules' lasting state (rules/MachineState.h), written
//                  by the spin in its transaction; the bet by the bet buttons
//   SpinMarks      progress marks of a spin: the award to draw, a free spin
//                  not yet presented, input held (the spin writes them, the
//                  controller takes them off)
//   BonusGame      the bonus game won in the darts mode and not yet played
//   DartsMode      the darts mode's throws, stage and clear game cards
//   TimeBonus      when the next time bonus is due
//   RewardedVideo  rewards reported and not yet paid
//   Settings       language, volumes, the rating prompt
//   Window         the desktop window's place and full screen choice
//   Autoplay       the autoplay limits
//   Reserved       part of the format, never read or written by the game
// Besides the keys the store holds two record logs, "spin_history"
// (SpinHistory) and "medal_journal" (MedalJournal), owned by the meters.
//
// A new key goes in the group of its owner below and gets a row in
// SaveKeyRows(); SaveKeysTest checks that every key the game writes has one.
#include <array>
#include <string_view>
#include <vector>

enum class SaveKeyOwner {
    Session,
    MachineState,
    SpinMarks,
    BonusGame,
    DartsMode,
    TimeBonus,
    RewardedVideo,
    Settings,
    Window,
    Autoplay,
    Reserved,
};

struct SaveKeys {
    // A key with one name per play mode (OFFLINE, ONLINE).
    using ModeKey = std::array<std::string_view, 2>;

    // ---- Session: play mode and version --------------------------------------------
    static constexpr std::string_view SAVE_KEY_GAMEPLAY_MODE_TYPE = "gameplay_mode";
    static constexpr std::string_view SAVE_KEY_BEFORE_CLIENT_VERSION = "before_client_version";

    // ---- MachineState: the rules' lasting state ------------------------------------
    static constexpr ModeKey SAVE_KEY_HAVE_MEDAL_NUM = {"have_medal_num", "have_medal_num_online"};
    static constexpr ModeKey SAVE_KEY_PLAY_BET_NUM = {"play_bet_num", "play_bet_num_online"};
    static constexpr ModeKey SAVE_KEY_SPIN_MODE = {"spin_mode", "spin_mode_online"};
    static constexpr std::array<std::array<std::string_view, 10>, 2> SAVE_KEY_REEL_POSITION = {{
        {"reel_position_00", "reel_position_01", "reel_position_02", "reel_position_03", "reel_position_04",
         "reel_position_05", "reel_position_06", "reel_position_07", "reel_position_08", "reel_position_09"},
        {"reel_position_00_online", "reel_position_01_online", "reel_position_02_online",
         "reel_position_03_online", "reel_position_04_online", "reel_position_05_online",
         "reel_position_06_online", "reel_position_07_online", "reel_position_08_online",
         "reel_position_09_online"},
    }};
    static constexpr ModeKey SAVE_KEY_FREE_SPIN_GAME_NUM = {"free_spin_game_num", "free_spin_game_num_online"};
    static constexpr ModeKey SAVE_KEY_FREE_SPIN_DURING_GET_SUM = {"free_Spin_During_Get_Medal_Sum",
                                                                  "free_Spin_During_Get_Medal_Sum_online"};
    static constexpr ModeKey SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM = {"free_Spin_During_Get_Pay_Sum",
                                                                      "free_Spin_During_Get_Pay_Sum_online"};

    // ---- SpinMarks: a spin's progress marks ----------------------------------------
    static constexpr ModeKey SAVE_KEY_IGNOREINPUT = {"ignore_input", "ignore_input_online"};
    static constexpr ModeKey SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW = {"free_spin_game_spin_now",
                                                                 "free_spin_game_spin_now_online"};
    static constexpr ModeKey SAVE_KEY_GET_FREE_SPIN_GAME = {"get_free_spin_game", "get_free_spin_game_online"};

    // ---- BonusGame: the pending bonus game -----------------------------------------
    static constexpr ModeKey SAVE_KEY_BONUS_ZGR_NUM = {"bonus_zgr_num", "bonus_zgr_num_online"};

    // ---- DartsMode: the darts mode -------------------------------------------------
    static constexpr std::string_view SAVE_KEY_DARTS_THROW_PAT_ONE = "darts_throw_pat_one";
    static constexpr std::string_view SAVE_KEY_DARTS_THROW_PAT_TWO = "darts_throw_pat_two";
    static constexpr std::string_view SAVE_KEY_DARTS_THROW_PAT_THREE = "darts_throw_pat_three";
    static constexpr std::string_view SAVE_KEY_DARTS_JOY_PAT_ONE = "darts_joy_pat_one";
    static constexpr std::string_view SAVE_KEY_DARTS_JOY_PAT_TWO = "darts_joy_pat_two";
    static constexpr std::string_view SAVE_KEY_DARTS_JOY_PAT_THREE = "darts_joy_pat_three";
    static constexpr std::string_view SAVE_KEY_DARTS_MORTIFY_PAT_ONE = "darts_mortify_pat_one";
    static constexpr std::string_view SAVE_KEY_DARTS_MORTIFY_PAT_TWO = "darts_mortify_pat_two";
    static constexpr std::string_view SAVE_KEY_DARTS_MORTIFY_PAT_THREE = "darts_mortify_pat_three";
    static constexpr std::string_view SAVE_KEY_DARTS_RESULTPAT_ONE = "darts_result_pat_one";
    static constexpr std::string_view SAVE_KEY_DARTS_RESULTPAT_TWO = "darts_result_pat_two";
    static constexpr std::string_view SAVE_KEY_DARTS_RESULTPAT_THREE = "darts_result_pat_three";
    static constexpr std::string_view SAVE_KEY_DARTS_GET_POINT_ONE = "darts_get_point_one";
    static constexpr std::string_view SAVE_KEY_DARTS_GET_POINT_TWO = "darts_get_point_two";
    static constexpr std::string_view SAVE_KEY_DARTS_GET_POINT_THREE = "darts_get_point_three";
    static constexpr std::string_view SAVE_KEY_DARTS_GET_POINT_ALL = "darts_get_point_all";
    static constexpr std::string_view SAVE_KEY_DARTS_RESULT_HATTRICK = "darts_result_hattrick";
    // The board field (a DARTS_BORD_ARRY index) each throw hit, so the darts
    // scene lands every dart where the rules drew it.
    static constexpr std::string_view SAVE_KEY_DARTS_WINNING_NUM_ONE = "darts_winning_num_one";
    static constexpr std::string_view SAVE_KEY_DARTS_WINNING_NUM_TWO = "darts_winning_num_two";
    static constexpr std::string_view SAVE_KEY_DARTS_WINNING_NUM_THREE = "darts_winning_num_three";
    // How far a darts mode the player has won was played: 1 the throws are
    // still to be seen, 2 the glass game is still to be picked; absent when
    // no darts mode is under way. A restart resumes from it.
    static constexpr std::string_view SAVE_KEY_DARTS_MODE_STAGE = "darts_mode_stage";
    static constexpr std::array<std::string_view, 10> SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY = {
        "clear_game_medal_array00", "clear_game_medal_array01", "clear_game_medal_array02",
        "clear_game_medal_array03", "clear_game_medal_array04", "clear_game_medal_array05",
        "clear_game_medal_array06", "clear_game_medal_array07", "clear_game_medal_array08",
        "clear_game_medal_array09"};

    // ---- TimeBonus: the time bonus -------------------------------------------------
    static constexpr ModeKey SAVE_KEY_GET_DATE_TIME_NOW = {"date_time_now", "date_time_now_online"};

    // ---- RewardedVideo: rewarded videos --------------------------------------------
    // Rewarded videos whose reward the ad provider reported and whose medals
    // are not paid yet: written when the reward arrives, lowered in the
    // transaction that pays it, so a kill in between pays it at the next
    // start and never twice.
    static constexpr std::string_view SAVE_KEY_REWARD_VIDEO_PENDING = "reward_video_pending";

    // ---- Settings: player settings -------------------------------------------------
    static constexpr std::string_view SAVE_KEY_LANGUAGE_TYPE = "language_type";
    static constexpr std::string_view SAVE_KEY_BGM_VOLUME = "bgm_volume";
    static constexpr std::string_view SAVE_KEY_SE_VOLUME = "se_volume";
    static constexpr std::string_view SAVE_KEY_EVALUATION_SHOWNUM = "evaluation_show_num";
    // The player's mute (the M key; 1 muted, absent: sound on), apart from the volumes.
    static constexpr std::string_view SAVE_KEY_SOUND_MUTED = "sound_muted";

    // ---- Window: the desktop window ------------------------------------------------
    // The desktop window's full screen choice (1 full screen; absent: a window).
    static constexpr std::string_view SAVE_KEY_WINDOW_FULL_SCREEN = "window_full_screen";
    // The desktop window's place as a window, kept when the player moves or
    // resizes it: its top left on the desktop, its inside's size in screen
    // pixels and the screen it was on (0 the first). Absent: a size that
    // fits the screen, centred.
    static constexpr std::string_view SAVE_KEY_WINDOW_X = "window_x";
    static constexpr std::string_view SAVE_KEY_WINDOW_Y = "window_y";
    static constexpr std::string_view SAVE_KEY_WINDOW_WIDTH = "window_width";
    static constexpr std::string_view SAVE_KEY_WINDOW_HEIGHT = "window_height";
    static constexpr std::string_view SAVE_KEY_WINDOW_DISPLAY = "window_display";

    // ---- Autoplay: autoplay limits -------------------------------------------------
    // Autoplay limits, player settings kept across restarts: stop when free
    // spins are awarded (1) or not (0); stop on a single win of at least N
    // times the total bet (N one of AUTO_STOP_WIN_MULTIPLES, 0 off); stop
    // once the balance has fallen by M medals since autoplay began (M one of
    // AUTO_STOP_BALANCE_DROPS, 0 off). Absent keys read as off.
    static constexpr std::string_view SAVE_KEY_AUTO_STOP_FREE_SPINS = "auto_stop_free_spins";
    static constexpr std::string_view SAVE_KEY_AUTO_STOP_WIN_MULTIPLE = "auto_stop_win_multiple";
    static constexpr std::string_view SAVE_KEY_AUTO_STOP_BALANCE_DROP = "auto_stop_balance_drop";

    // ---- Reserved: part of the format only -------------------------------------------------
    // Reserved: part of the format (older installations may hold them), never
    // read or written by the game; only DeleteAllKey removes them.
    static constexpr std::string_view SAVE_KEY_BONUS_GET_MEDAL_NUM = "bonus_get_medal_num";
    static constexpr std::string_view SAVE_KEY_AUTO_SPIN_GAME_NUM = "auto_spin_game_num";
    static constexpr std::string_view SAVE_KEY_ADVERTISEMENT_BOTTON_PUSH_TYPE = "dvertisement_button_push_type";
    static constexpr std::string_view SAVE_KEY_ACCEPT_TERMS = "accept_all_terms";
    static constexpr std::string_view SAVE_KEY_USER_ID = "user_id";
    static constexpr std::string_view SAVE_KEY_USER_JWT = "user_jwt";
    static constexpr std::string_view SAVE_KEY_LOGIN_DEVICE_ID = "login_device_id";
    static constexpr std::string_view SAVE_KEY_ACCOUNT_CREATED = "account_created";
};

// One row per key name.
struct SaveKeyRow {
    SaveKeyOwner owner;
    std::string_view name;
};

// Every key name of the store with its owner, in the order of the groups above.
inline std::vector<SaveKeyRow> SaveKeyRows() {
    std::vector<SaveKeyRow> rows = {
        {SaveKeyOwner::Session, SaveKeys::SAVE_KEY_GAMEPLAY_MODE_TYPE},
        {SaveKeyOwner::Session, SaveKeys::SAVE_KEY_BEFORE_CLIENT_VERSION},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_HAVE_MEDAL_NUM[0]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_HAVE_MEDAL_NUM[1]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_PLAY_BET_NUM[0]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_PLAY_BET_NUM[1]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_SPIN_MODE[0]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_SPIN_MODE[1]},
        // SAVE_KEY_REEL_POSITION is added below, every slot of both modes.
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_FREE_SPIN_GAME_NUM[0]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_FREE_SPIN_GAME_NUM[1]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_FREE_SPIN_DURING_GET_SUM[0]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_FREE_SPIN_DURING_GET_SUM[1]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[0]},
        {SaveKeyOwner::MachineState, SaveKeys::SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[1]},
        {SaveKeyOwner::SpinMarks, SaveKeys::SAVE_KEY_IGNOREINPUT[0]},
        {SaveKeyOwner::SpinMarks, SaveKeys::SAVE_KEY_IGNOREINPUT[1]},
        {SaveKeyOwner::SpinMarks, SaveKeys::SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[0]},
        {SaveKeyOwner::SpinMarks, SaveKeys::SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[1]},
        {SaveKeyOwner::SpinMarks, SaveKeys::SAVE_KEY_GET_FREE_SPIN_GAME[0]},
        {SaveKeyOwner::SpinMarks, SaveKeys::SAVE_KEY_GET_FREE_SPIN_GAME[1]},
        {SaveKeyOwner::BonusGame, SaveKeys::SAVE_KEY_BONUS_ZGR_NUM[0]},
        {SaveKeyOwner::BonusGame, SaveKeys::SAVE_KEY_BONUS_ZGR_NUM[1]},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_THROW_PAT_ONE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_THROW_PAT_TWO},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_THROW_PAT_THREE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_JOY_PAT_ONE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_JOY_PAT_TWO},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_JOY_PAT_THREE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_MORTIFY_PAT_ONE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_MORTIFY_PAT_TWO},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_MORTIFY_PAT_THREE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_RESULTPAT_ONE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_RESULTPAT_TWO},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_RESULTPAT_THREE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_GET_POINT_ONE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_GET_POINT_TWO},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_GET_POINT_THREE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_GET_POINT_ALL},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_RESULT_HATTRICK},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_WINNING_NUM_ONE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_WINNING_NUM_TWO},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_WINNING_NUM_THREE},
        {SaveKeyOwner::DartsMode, SaveKeys::SAVE_KEY_DARTS_MODE_STAGE},
        // SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY is added below, every slot.
        {SaveKeyOwner::TimeBonus, SaveKeys::SAVE_KEY_GET_DATE_TIME_NOW[0]},
        {SaveKeyOwner::TimeBonus, SaveKeys::SAVE_KEY_GET_DATE_TIME_NOW[1]},
        {SaveKeyOwner::RewardedVideo, SaveKeys::SAVE_KEY_REWARD_VIDEO_PENDING},
        {SaveKeyOwner::Settings, SaveKeys::SAVE_KEY_LANGUAGE_TYPE},
        {SaveKeyOwner::Settings, SaveKeys::SAVE_KEY_BGM_VOLUME},
        {SaveKeyOwner::Settings, SaveKeys::SAVE_KEY_SE_VOLUME},
        {SaveKeyOwner::Settings, SaveKeys::SAVE_KEY_EVALUATION_SHOWNUM},
        {SaveKeyOwner::Settings, SaveKeys::SAVE_KEY_SOUND_MUTED},
        {SaveKeyOwner::Window, SaveKeys::SAVE_KEY_WINDOW_FULL_SCREEN},
        {SaveKeyOwner::Window, SaveKeys::SAVE_KEY_WINDOW_X},
        {SaveKeyOwner::Window, SaveKeys::SAVE_KEY_WINDOW_Y},
        {SaveKeyOwner::Window, SaveKeys::SAVE_KEY_WINDOW_WIDTH},
        {SaveKeyOwner::Window, SaveKeys::SAVE_KEY_WINDOW_HEIGHT},
        {SaveKeyOwner::Window, SaveKeys::SAVE_KEY_WINDOW_DISPLAY},
        {SaveKeyOwner::Autoplay, SaveKeys::SAVE_KEY_AUTO_STOP_FREE_SPINS},
        {SaveKeyOwner::Autoplay, SaveKeys::SAVE_KEY_AUTO_STOP_WIN_MULTIPLE},
        {SaveKeyOwner::Autoplay, SaveKeys::SAVE_KEY_AUTO_STOP_BALANCE_DROP},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_BONUS_GET_MEDAL_NUM},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_AUTO_SPIN_GAME_NUM},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_ADVERTISEMENT_BOTTON_PUSH_TYPE},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_ACCEPT_TERMS},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_USER_ID},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_USER_JWT},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_LOGIN_DEVICE_ID},
        {SaveKeyOwner::Reserved, SaveKeys::SAVE_KEY_ACCOUNT_CREATED},
    };
    for (const auto& mode : SaveKeys::SAVE_KEY_REEL_POSITION) {
        for (const std::string_view name : mode) rows.push_back({SaveKeyOwner::MachineState, name});
    }
    for (const std::string_view name : SaveKeys::SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY) {
        rows.push_back({SaveKeyOwner::DartsMode, name});
    }
    return rows;
}
