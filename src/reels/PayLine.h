#pragma once
// The pay line display on "PayLine": the prepared picture of each winning
// line, one at a time for 0.5 s each, in winning-line order. It starts from
// the win counter's logo skip; in manual play it cycles until the next spin
// removes the pictures, in auto spin and free spins it ends itself one second
// after the last picture by pressing the win counter's line skip, which
// starts the next spin.
//
// When nobody is watching over it (the win counter opens it by itself in
// auto spin and free spins) the display runs brisker: 0.3 s a picture and
// the end 0.4 s after the last, so unattended play keeps a quick pace.
//
// The picture of line n (1 to 25) shows the sprite "Line/PayLine" + n in two
// digits ("Line/PayLine01"); a name the sprite registry does not know keeps
// the template's own sprite.
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "reels/WinPresentationLink.h"

class Lottery;
class TotalScoreDigit;

class PayLine : public platform::Cloneable<PayLine> {
public:
    static constexpr double kCycleSeconds = 0.5;
    static constexpr double kEndDelaySeconds = 1.0;
    static constexpr double kUnattendedCycleSeconds = 0.3;
    static constexpr double kUnattendedEndDelaySeconds = 0.4;

    platform::ObjectHandle<platform::GameObject> lineTemplate;
    platform::ObjectHandle<platform::GameObject> payLineObj;
    platform::ObjectHandle<platform::GameObject> payLineTrans;
    std::vector<platform::ComponentHandle<platform::Image>> payLineImage;
    Lottery* lottery = nullptr;
    platform::ComponentHandle<TotalScoreDigit> totalScoreDigit;
    WinPresentationLink* slotMachine = nullptr;
    int showLineCount = 0;
    int befoerShowLineCount = 0;
    bool isShowLine = false;

    static std::string MaterialName(int lineNumber);

    // Starts the display unless it is running; `unattended` picks the
    // brisker pace above.
    void ShowPayLine(bool unattended = false);
    // Stops it (a pending self-end included) and removes every picture.
    void HidePayLine();
    // Stops the cycle; the pictures stay.
    void StopShowLineNumber() { isShowLine = false; }

private:
    platform::Routine Cycle();
    platform::Routine EndAfterDelay();
    void FindPartners();
    bool ContinuesByItself() const;
    bool MaterialExists(const std::string& name) const;

    platform::RoutineHandle cycle_;
    platform::RoutineHandle end_;
    bool endScheduled_ = false;
    double cycleSeconds_ = kCycleSeconds;
    double endDelaySeconds_ = kEndDelaySeconds;
};
