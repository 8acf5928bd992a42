/*
 * Checks NoWaitPacing, which picks how large a piece to offer a non-blocking write and how long to
 * pause after it. Each test calls Piece for the size to try, then AfterWrite with what was offered
 * and what was taken, and reads the Pause it returns. The object keeps state between calls, so the
 * order of these calls is what the tests exercise.
 */
#include "NoWaitPacing.h"

#include <doctest/doctest.h>

#include <vector>

using namespace voxtane;

namespace {

// One 64 KiB block, the largest piece a pacing made with it offers.
constexpr std::size_t Block = 64 * 1024;

// The pauses after `count` writes in a row that take nothing.
std::vector<unsigned> SleepsWhileFull(NoWaitPacing& pacing, int count)
{
    std::vector<unsigned> sleeps;
    for (int i = 0; i < count; ++i) {
        const NoWaitPacing::Pause pause = pacing.AfterWrite(pacing.Piece(Block), 0);
        // A yield is recorded as 0, so the expected list starts with Yields zeros.
        sleeps.push_back(pause.Yield ? 0 : pause.SleepMs);
        // Every pause is either a yield or a sleep of at least 1 ms, never both and never neither.
        CHECK(pause.Yield != (pause.SleepMs > 0));
    }
    return sleeps;
}

} // namespace

TEST_CASE("a pipe that stays full is tried at once, then after sleeps that double up to a cap")
{
    NoWaitPacing pacing(Block);
    std::vector<unsigned> expected(NoWaitPacing::Yields, 0);
    // After the yields the sleeps double from 1 ms and stay at 16 ms.
    expected.insert(expected.end(), {1, 2, 4, 8, 16, 16, 16});
    CHECK(SleepsWhileFull(pacing, static_cast<int>(expected.size())) == expected);

    SUBCASE("any progress starts the waits over")
    {
        // One byte taken counts as progress: no pause at all, and the next full write yields again
        // as at the start.
        const NoWaitPacing::Pause after = pacing.AfterWrite(pacing.Piece(Block), 1);
        CHECK_FALSE(after.Yield);
        CHECK(after.SleepMs == 0);
        CHECK(SleepsWhileFull(pacing, 1) == std::vector<unsigned>{0});
    }
}

TEST_CASE("the piece offered follows the room the pipe takes")
{
    NoWaitPacing pacing(Block);
    SUBCASE("a handle that takes everything gets whole blocks")
    {
        for (int i = 0; i < 3; ++i) {
            CHECK(pacing.Piece(Block) == Block);
            pacing.AfterWrite(Block, Block);
        }
        // The piece never exceeds the size the caller has to write.
        CHECK(pacing.Piece(100) == 100);
    }
    SUBCASE("a write that takes nothing halves it, down to a floor; one taken whole doubles it")
    {
        std::vector<std::size_t> pieces;
        for (int i = 0; i < 9; ++i) {
            pieces.push_back(pacing.Piece(Block));
            pacing.AfterWrite(pieces.back(), 0);
        }
        // Each write that takes nothing halves the piece, 65536 down to 1024, and the halving
        // stops at SmallestPiece.
        CHECK(pieces == std::vector<std::size_t>{Block, Block / 2, Block / 4, Block / 8, Block / 16, Block / 32,
                                                 Block / 64, NoWaitPacing::SmallestPiece,
                                                 NoWaitPacing::SmallestPiece});
        // A piece taken whole doubles the next one.
        pacing.AfterWrite(NoWaitPacing::SmallestPiece, NoWaitPacing::SmallestPiece);
        CHECK(pacing.Piece(Block) == 2 * NoWaitPacing::SmallestPiece);
    }
    SUBCASE("a piece is never halved below what a waiting read took")
    {
        pacing.AfterWrite(Block, 4096);
        CHECK(pacing.Piece(Block) == Block);
        for (int i = 0; i < 8; ++i)
            pacing.AfterWrite(pacing.Piece(Block), 0);
        // A read of 4096 bytes sets the floor of the halving at 4096, above SmallestPiece.
        CHECK(pacing.Piece(Block) == 4096);
    }
    SUBCASE("a pipe smaller than the floor is offered no more than its largest piece")
    {
        // The block given to the constructor caps the piece, even below SmallestPiece.
        NoWaitPacing small(100);
        small.AfterWrite(100, 0);
        CHECK(small.Piece(Block) == 100);
    }
}
