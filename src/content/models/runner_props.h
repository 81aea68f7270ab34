// What the runner wears or holds besides its clothes: the super shoes, the coin magnets, the jetpack
// and the three menu props. Each is modelled at its bone's place in the bind pose.
#pragma once

#include <memory>

#include "content/models/figure_kit.h"

namespace content {

std::shared_ptr<Mesh> SuperShoesMesh();           // skinned to the feet
std::shared_ptr<Mesh> CoinMagnetMesh(bool mine);  // held in the right hand, local to it
std::shared_ptr<Mesh> JetpackMesh();              // local to the chest, on the back
std::shared_ptr<Mesh> BallMesh();
std::shared_ptr<Mesh> FlowerMesh();
std::shared_ptr<Mesh> HeartMesh();
std::shared_ptr<Mesh> BoardMountMesh();  // the glowing pad under the feet while a board is on

}  // namespace content
