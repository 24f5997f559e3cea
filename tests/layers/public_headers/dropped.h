// SPDX-License-Identifier: GPL-3.0-or-later
// A header that stops being public.
