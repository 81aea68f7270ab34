// What a layout builds over or beside the track rather than on it: tunnels and walls to run along,
// painted in the colours of the city whose folder the layout lies in.
//
//     tunnel   z 120              200 long; the camera closes in while the runner is inside
//     wall     side left z 60     400 long beside the outer lane; a swipe toward it runs along it
#pragma once

namespace content::cities {

void RegisterStructureKinds();

}  // namespace content::cities
