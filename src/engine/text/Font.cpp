/*
 * Opens a font file twice, in FreeType for outlines and in HarfBuzz for shaping, and reports both
 * in ems. Shape turns characters into positioned glyphs, whose ids then go to Outline to get their
 * edges. Both libraries work in font units here, so dividing by the face's units per em is the
 * only scaling needed.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/content/Content.h"

namespace ferrowind {
namespace {

/// How many times more a space is widened than a letter.
constexpr float kSpaceTrackings = 3.5f;

// The release function is part of the type, so a handle stores no function pointer. unique_ptr
// does not call it for null.
template <auto kRelease>
struct Releaser {
    void operator()(auto* handle) const { kRelease(handle); }
};

template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<kRelease>>;

/// Turns FreeType's lines and curves into straight edges.
class Tracer {
public:
    static std::vector<Edge> Trace(FT_Outline& outline, float unitsPerEm) {
        using Point = const FT_Vector*;
        // FreeType takes plain C callbacks, so the lambdas capture nothing and the tracer travels
        // through the `self` pointer. A result other than zero would stop the walk.
        static constexpr FT_Outline_Funcs kSteps{.move_to = [](Point to, void* self) { return Of(self).Move(to); },
                                                 .line_to = [](Point to, void* self) { return Of(self).Follow({to}); },
                                                 .conic_to =
                                                     [](Point a, Point to, void* self) {
                                                         return Of(self).Follow({a, to});
                                                     },
                                                 .cubic_to =
                                                     [](Point a, Point b, Point to, void* self) {
                                                         return Of(self).Follow({a, b, to});
                                                     }};
        Tracer tracer(unitsPerEm);
        // FreeType ends each contour with a line back to its start, which gives the closed outline
        // that a distance field needs.
        FT_Outline_Decompose(&outline, &kSteps, &tracer);
        return std::move(tracer._edges);
    }

private:
    static constexpr int kEdgesPerCurve = 8;

    explicit Tracer(float unitsPerEm) : _unitsPerEm(unitsPerEm) {}
    static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }
    Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / _unitsPerEm; }

    int Move(const FT_Vector* to) {
        _pen = InEms(to);
        return FT_Err_Ok;
    }

    /// A Bezier curve from the pen, of up to the third degree.
    int Follow(std::initializer_list<const FT_Vector*> points) {
        std::array<Vec2, 4> controls{_pen};
        std::ranges::transform(points, controls.begin() + 1, [this](const FT_Vector* point) { return InEms(point); });
        const std::size_t degree = points.size();
        // A straight line, of degree 1, skips this loop. A curve gets seven points here, at t =
        // 1/8 to 7/8, and its exact end point below, which makes up to eight edges.
        for (int step = 1; degree > 1 && step < kEdgesPerCurve; ++step) {
            LineTo(PointOn(controls, degree, static_cast<float>(step) / kEdgesPerCurve));
        }
        LineTo(controls[degree]);
        return FT_Err_Ok;
    }

    // De Casteljau's algorithm: each pass blends neighbouring points until one is left. Controls
    // 0, 4, 4 at t = 0.5 become 2, 4 and then 3. The array is taken by value because it is
    // overwritten.
    static Vec2 PointOn(std::array<Vec2, 4> controls, std::size_t degree, float t) {
        for (; degree > 0; --degree) {
            for (std::size_t i = 0; i < degree; ++i) controls[i] = Lerp(controls[i], controls[i + 1], t);
        }
        return controls[0];
    }

    void LineTo(Vec2 to) {
        // An edge of no length is dropped, because measuring the distance to it would divide by
        // zero.
        if (to != _pen) _edges.push_back({_pen, to});
        _pen = to;
    }

    float _unitsPerEm;
    Vec2 _pen{};
    std::vector<Edge> _edges;
};

}  // namespace

// Members are destroyed in reverse order, so the face goes before its library. The other way
// round, FT_Done_FreeType would free the face first and FT_Done_Face would get a dead one.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

// The first call opens both files, whichever weight it asks for. If opening throws, the next call
// tries again.
const Font& Font::Of(FontWeight weight) {
    // The face is cut for headlines; at our sizes, and inside an outline, it needs more air.
    static const Font bold("InterDisplay-Bold.otf", 0.012f);
    static const Font black("InterDisplay-Black.otf", 0.02f);
    return weight == FontWeight::Bold ? bold : black;
}

Font::Font(std::string_view file, float tracking) : _handles(std::make_unique<Handles>()), _tracking(tracking) {
    const std::string path = Content::DataRoot() / "fonts" / file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = !FT_Init_FreeType(&library) && !FT_New_Face(library, path.c_str(), 0, &face);
    // Both go to their handles before the check, so that a library whose face could not be opened
    // is still released when the constructor throws.
    _handles->library.reset(library);
    _handles->face.reset(face);
    if (!opened) throw std::runtime_error("Cannot open the font " + path);

    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    // HarfBuzz counts references: the font keeps the face, and the face its bytes, after the local
    // handles let go. A new font's scale is its units per em, so positions come out in font units.
    _handles->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because Handles is complete only in this file.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_handles->face.get(), character) != 0;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, bool tabular) const {
    // All calls share this buffer although the method is const, so one font must not shape on two
    // threads at once.
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back with each glyph, which is how a glyph finds
    // its character again below. Merged characters keep the lowest index.
    for (unsigned index = 0; index < text.size(); ++index) hb_buffer_add(buffer, text[index], index);
    hb_buffer_guess_segment_properties(buffer);
    const hb_feature_t digits{HB_TAG('t', 'n', 'u', 'm'), tabular, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer, &digits, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unitsPerEm = _handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        const float advance = static_cast<float>(position.x_advance) / unitsPerEm;
        // For the bold face, a letter gets 0.012 em and a space 0.042.
        const float air = text[infos[index].cluster] == U' ' ? kSpaceTrackings * _tracking : _tracking;
        // A glyph without an advance, such as a combining mark, gets no air, so what follows it is
        // not pushed away. Half the tracking goes in front of each glyph, which leaves a letter
        // centred in its air.
        glyphs[index] = {infos[index].codepoint, static_cast<int>(infos[index].cluster),
                         advance > 0 ? advance + air : 0,
                         Vec2(position.x_offset, position.y_offset) / unitsPerEm + Vec2{_tracking / 2, 0}};
    }
    return glyphs;
}

std::vector<Edge> Font::Outline(std::uint32_t glyph) const {
    FT_Face face = _handles->face.get();
    // Without scaling the points stay in font units and no size has to be set. The outline lives
    // in the face's only slot, which the next load overwrites, so it is traced at once.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE)) return {};
    return Tracer::Trace(face->glyph->outline, face->units_per_EM);
}

}  // namespace ferrowind
