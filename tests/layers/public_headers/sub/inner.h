// SPDX-License-Identifier: GPL-3.0-or-later
// A header in a folder that stops being public.
