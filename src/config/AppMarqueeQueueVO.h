// The scrolling notices that wait to be shown, oldest first.
#pragma once

#include <deque>
#include <string>

#include "util/Singleton.h"

struct Marquee {
    int Id = 0;
    // How often it scrolls by.
    int RepeatCount = 0;
    std::string Content;
};

class AppMarqueeQueueVO : public Singleton<AppMarqueeQueueVO> {
public:
    void Enqueue(Marquee marquee) { mMarqueeQueue.push_back(std::move(marquee)); }
    // Throws when the queue is empty.
    Marquee Dequeue() {
        Marquee oldest = std::move(mMarqueeQueue.at(0));
        mMarqueeQueue.pop_front();
        return oldest;
    }
    int Count() const { return static_cast<int>(mMarqueeQueue.size()); }
    void Clear() { mMarqueeQueue.clear(); }

private:
    std::deque<Marquee> mMarqueeQueue;
};
