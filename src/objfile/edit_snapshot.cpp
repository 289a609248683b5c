/*
 * Undoes or redoes one edit step by copying onto the current document only the stored settings
 * that the step changed. It walks the shared field list with a ChangedTaker, and handles the
 * profile on its own because the list leaves it out. Fields marked not undoable, such as the
 * rotation matrix, keep the current document's value.
 */
#include "objfile/edit_snapshot.h"

#include "objfile/document_fields.h"

namespace tv {

namespace {

// Puts back what a step changed, field by field and light by light.
struct ChangedTaker {
    template <class T>
    static void take(T& field, const T& from, const T& to) {
        // A field the step left equal keeps the current value. For example, with from zoom 3, to
        // zoom 3 and current zoom 4, the result keeps 4.
        if (!(from == to)) {
            field = to;
        }
    }
    template <class Lights, class T, class Const>
    static void take(const PerLight<Lights, T>& field, const PerLight<Const, T>& from,
                     const PerLight<Const, T>& to) {
        // Each light is compared and taken on its own, so a step that touched only light 1 leaves
        // lights 0 and 2 as they are now.
        for (int l = 0; l < kLightCount; ++l) {
            take(field.lights[l].*field.member, from.lights[l].*from.member,
                 to.lights[l].*to.member);
        }
    }
    template <class R, class V>
    void operator()(const DocumentField& field, R&& result, const V& from, const V& to) const {
        if (field.undoable) {
            take(result, from, to);
        }
    }
};

}  // namespace

ObjectDocument replayStep(const ObjectDocument& current, const ObjectDocument& from,
                          const ObjectDocument& to) {
    ObjectDocument result = current;
    forEachDocumentField(ChangedTaker{}, result, from, to);
    // The profile is not in forEachDocumentField, so it is taken here.
    ChangedTaker::take(result.profile, from.profile, to.profile);
    return result;
}

bool changesDocument(const ObjectDocument& from, const ObjectDocument& to) {
    // Replaying onto `from` itself shows whether any undoable field or the profile differs. A step
    // that only turned the rotation matrix counts as no change.
    return !(replayStep(from, from, to) == from);
}

}  // namespace tv
