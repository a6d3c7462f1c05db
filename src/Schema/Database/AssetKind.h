#pragma once

namespace Zorvala {

/// What the address in an asset column stands for.
enum class AssetKind { Sprite, Template, Material, Sound, Library };

/// Loads what asset columns name, for the load operations of the table classes. The game defines it, since the tables
/// know nothing of its engine.
class TableAssets;

}  // namespace Zorvala
