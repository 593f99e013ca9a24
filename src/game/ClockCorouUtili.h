// A countdown by the wall clock, shown as whole seconds on a text or as an image that drains. It runs on
// the routine host, and ends with that host or with this object.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/TimeUtility.h"

class ClockCorouUtili : public engine::Object {
public:
    using Action = std::function<void()>;
    using DateTime = TimeUtility::DateTime;

    explicit ClockCorouUtili(const engine::Ref<engine::Text>& text);
    explicit ClockCorouUtili(const engine::Ref<engine::Image>& image);
    // `parent` is shown for as long as the text counts.
    ClockCorouUtili(engine::Ref<engine::Text> text, engine::Ref<engine::Node> parent);
    ~ClockCorouUtili() override;

    // Counts `time` seconds from the moment `now`. A start replaces the running countdown of its kind, and
    // neither that nor a stop calls the action.
    void StartCounDown(DateTime now, int time, bool isShake, Action onHandler);
    void StopClockCorou();
    void StartImgCounDown(DateTime now, int time, Action onHandler);
    void StopFaguangKuangCorou();

private:
    engine::Routine ShowClock(DateTime now, int time, bool isShake, Action onHandler);
    engine::Routine FaguangKuangJiShi(DateTime now, int time, Action onHandler);
    void ClockShakeTween(double remaining);
    static engine::Routine Shake(engine::Ref<engine::Node> node, double count);

    engine::Ref<engine::Text> m_ClockText;
    engine::Ref<engine::Image> m_ImgClock;
    engine::Ref<engine::Node> _trParent;
    engine::RoutineHandle ClockCorou, ShakeCorou, FaguangKuangCorou;
};
