#pragma once

#include "platform/WorkerThread.h"
#include "platform/audio/AudioDevice.h"

namespace cardova::content::art {

// "GameMusic": sixteen bars of a calm lounge tune at 84 beats a minute, about
// 46 s before it repeats: electric-piano chords, a walking bass, a vibraphone
// melody and brushes, over a two-part progression. Every note that rings past
// the end is folded onto the start, so the loop has no seam. Stopping the
// token gives an empty clip at once.
platform::PcmClip composeLoungeMusic(const platform::StopToken& stop = {});

// How long the tune runs before it repeats, in seconds.
double loungeMusicSeconds();

}  // namespace cardova::content::art
