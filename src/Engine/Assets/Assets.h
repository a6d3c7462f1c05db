#pragma once

#include <set>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/SpriteLibrary.h"

namespace Zorvala {

class Font;
class GlyphRasterizer;
class MappedFile;
class PictureCodec;

/// Loads sprites, sprite libraries and bytes by address. What is loaded is counted by its `Ref`s: everyone who asks for
/// an address shares one object, and dropping the last `Ref` releases it.
/// An address that is unknown or not downloaded gives none and logs one error; an empty address just gives none.
class Assets {
public:
    Assets();
    ~Assets();

    /// Opens the content in the folder and makes it the source of the layouts. Throws when it has no sound catalog.
    void Open(const std::filesystem::path& folder);
    /// The same in two halves. The first reads the catalog and touches nothing else of the world, so that it may run
    /// on another thread while this one does other work.
    void ReadCatalog(const std::filesystem::path& folder);
    void ServeLayouts();
    /// The catalog, its updates and the downloads of its groups.
    AssetStore& Store() { return *_store; }

    /// Whether the catalog has a sprite, a library or a plain asset at the address.
    bool Exists(std::string_view address) const;
    /// Whether anyone holds the sprite or library at the address.
    bool IsLoaded(std::string_view address) const;

    /// Costs no decoding: that is put off until the sprite may be drawn.
    Ref<Sprite> LoadSprite(std::string_view address);
    Ref<SpriteLibrary> LoadLibrary(std::string_view address);
    std::optional<std::string> LoadBytes(std::string_view address);
    /// As `LoadBytes`, but the bytes are read as they are touched: for a large file that is read bit by bit.
    std::shared_ptr<const MappedFile> MapBytes(std::string_view address);
    /// "Font/Main", backed by "Font/Fallback".
    Font& MainFont();

    /// Throws when none is set.
    const PictureCodec& Codec() const;
    void SetDecoders(std::shared_ptr<PictureCodec> codec, std::shared_ptr<GlyphRasterizer> rasterizer);
    /// Decodes an atlas ahead of its drawing once one of its sprites is loaded; for when every frame is drawn. One at a
    /// time, at the end of a frame, once what the frame draws is on its way: it starts only while no other atlas
    /// decoded ahead waits undrawn and no picture waits to be drawn. One that cannot start soon is left until it is
    /// drawn, which keeps a hidden view's pictures out of memory.
    void SetDecodesAhead(bool decodesAhead) { _decodesAhead = decodesAhead; }
    /// Starts what is to be decoded ahead, and lets go of the atlases decoded ahead that have not been drawn for a few
    /// seconds since; drawing one decodes it again. The renderer calls it every frame, after drawing.
    void ForgetUndrawn();

private:
    template <class T>
    const T* Find(const Catalog::Map<T>& entries, std::string_view address, std::string_view kind);
    std::optional<std::filesystem::path> Locate(std::string_view address, const std::string& file);
    std::optional<std::filesystem::path> LocateBytes(std::string_view address);
    std::shared_ptr<Texture> LoadAtlas(const std::string& file, const std::filesystem::path& path);
    void DecodeAhead(const std::shared_ptr<Texture>& atlas);
    void ReportOnce(const std::string& error);

    struct DecodedAhead {
        std::weak_ptr<Texture> Atlas;
        double Since = 0;
    };

    Ref<AssetStore> _store;
    std::shared_ptr<PictureCodec> _codec;
    std::shared_ptr<GlyphRasterizer> _rasterizer;
    std::unique_ptr<Font> _font;
    Catalog::Map<Weak<Sprite>> _sprites;
    Catalog::Map<Weak<SpriteLibrary>> _libraries;
    Catalog::Map<std::weak_ptr<Texture>> _atlases;
    std::vector<DecodedAhead> _decodedAhead;
    std::set<std::string> _reported;
    bool _decodesAhead = false;
};

}  // namespace Zorvala
