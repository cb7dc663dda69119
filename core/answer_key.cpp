/*
 * Scores answers against a fixed key that assigns each item to one scale and to the polarity that
 * earns a point. An answer becomes a polarity in polarityOf; scoreAnswer then looks the item up
 * and adds to the caller's counters. The captions stand apart from this: they are UTF-8 literals
 * chosen by enum value.
 */
#include "core/answer_key.h"

#include <initializer_list>

namespace core {

namespace {

struct ScaleKey {
    Scale scale;
    std::initializer_list<std::int32_t> agreeing;
    std::initializer_list<std::int32_t> disagreeing;
};

// Each number from 1 to 75 stands here exactly once, and an edit must keep it so: lookup takes the
// first match, and the list lengths set a scale's highest score, 7 + 3 = 10 for
// PhysicalAggression.
const ScaleKey Key[] = {
    {Scale::PhysicalAggression, {1, 25, 33, 48, 55, 62, 68}, {9, 17, 41}},
    {Scale::IndirectAggression, {2, 18, 34, 42, 56, 63}, {10, 26, 49}},
    {Scale::Irritation, {3, 19, 27, 43, 50, 57, 64, 72}, {11, 35, 69}},
    {Scale::Negativism, {4, 12, 20, 23, 36}, {}},
    {Scale::Resentment, {5, 13, 21, 29, 37, 51, 58}, {44}},
    {Scale::Suspicion, {6, 14, 22, 30, 38, 45, 52, 59}, {65, 70}},
    {Scale::VerbalAggression, {7, 15, 28, 31, 46, 53, 60, 71, 73}, {39, 66, 74, 75}},
    {Scale::Guilt, {8, 16, 24, 32, 40, 47, 54, 61, 67}, {}},
};

bool contains(std::initializer_list<std::int32_t> items, std::int32_t item) {
    for (std::int32_t candidate : items) {
        if (candidate == item) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string_view answerCaption(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "Да";
    case Answer::RatherYes:
        return "Пожалуй да";
    case Answer::RatherNo:
        return "Пожалуй нет";
    case Answer::No:
        return "Нет";
    }
    return {};
}

std::string_view scaleCaption(Scale scale) {
    switch (scale) {
    case Scale::PhysicalAggression:
        return "Физическая агрессия:";
    case Scale::IndirectAggression:
        return "Косвенная агрессия:";
    case Scale::Irritation:
        return "Раздражение:";
    case Scale::Negativism:
        return "Негативизм:";
    case Scale::Resentment:
        return "Обида:";
    case Scale::Suspicion:
        return "Подозрительность:";
    case Scale::VerbalAggression:
        return "Вербальная агрессия:";
    case Scale::Guilt:
        return "Чувство вины:";
    }
    return {};
}

Polarity polarityOf(std::optional<Answer> answer) {
    // An empty optional equals no Answer, so it falls through to Disagrees.
    if (answer == Answer::Yes || answer == Answer::RatherYes) {
        return Polarity::Agrees;
    }
    return Polarity::Disagrees;
}

std::optional<KeyedItem> AnswerKey::lookup(std::int32_t item) {
    for (const ScaleKey& key : Key) {
        if (contains(key.agreeing, item)) {
            return KeyedItem{key.scale, Polarity::Agrees};
        }
        if (contains(key.disagreeing, item)) {
            return KeyedItem{key.scale, Polarity::Disagrees};
        }
    }
    return std::nullopt;
}

void scoreAnswer(std::int32_t item, Polarity polarity, ScaleCounts& counts) {
    const std::optional<KeyedItem> keyed = AnswerKey::lookup(item);
    // Item 9 is keyed Disagrees for PhysicalAggression, so Disagrees adds 1 to counts[0] and
    // Agrees adds nothing; an item outside the key changes no counter.
    if (keyed && keyed->keyed == polarity) {
        ++counts[scaleIndex(keyed->scale)];
    }
}

} // namespace core
