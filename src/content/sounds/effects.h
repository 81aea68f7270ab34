// The makers of every sound effect and short loop, by what they are heard for. The sound table
// (sound_table.h) names them.
#pragma once

#include "engine/audio/synth.h"

namespace content::sounds::effects {

using engine::synth::Mix;

// The runner.
Mix Coin();
Mix Dodge();
Mix Jump();
Mix SuperJump();
Mix Roll();
Mix Landing();
Mix BoardLanding();
Mix Stumble();
Mix StumbleBush();
Mix StumbleSide();
Mix Death();
Mix Revive();
Mix TurboHeadstart();
Mix GuardLoop();
Mix Footsteps();
Mix FootstepsLoop();

// Power-ups and rides.
Mix PowerUp();
Mix PowerDown();
Mix MagnetOn();
Mix MagnetOff();
Mix MagnetLoop();
Mix BoardCrash();
Mix JetpackLoop();
Mix MineLoop();
Mix MineSide();
Mix MineLanding();

// Things on the track.
Mix TrainPass();
Mix CrocodileSnap();
Mix KickedFly();
Mix MineBoom();
Mix CoinBag();

// The run's start and the menus.
Mix RunStart();
Mix PropFly();
Mix PropBoom();
Mix ShowReward();
Mix SliderGear();
Mix UpgradeLine();
Mix ChestOpen();
Mix Unlock();
Mix CardFlip();
Mix GetReward();
Mix LotterySpin();
Mix BoxFall();
Mix ScoreTick();
Mix VipChime();
Mix Select();
Mix LevelUp();

}  // namespace content::sounds::effects
