// What a layout builds over the track rather than on it: tunnels, painted in the colours of the
// city whose folder the layout lies in.
//
//     tunnel   z 120       200 long; the camera closes in while the runner is inside
#pragma once

namespace content::cities {

void RegisterStructureKinds();

}  // namespace content::cities
